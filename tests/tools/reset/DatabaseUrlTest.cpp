// Database roots: what is accepted, how it is split, and what is refused before any request.
#include "reset/DatabaseUrl.h"

#include <gtest/gtest.h>

namespace topten::content {
namespace {

// One database root with the two parts it must split into. The expected texts are in normalized
// form and can differ from the input.
struct AcceptedCase {
    const char* text;
    const char* schemeHostPort;
    const char* basePath;
};

// GoogleTest finds this by argument-dependent lookup and prints the root itself instead of the
// struct's bytes.
void PrintTo(const AcceptedCase& c, std::ostream* out) {
    *out << c.text;
}

class AcceptedDatabaseUrl : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedDatabaseUrl, SplitsIntoClientAddressAndBasePath) {
    const DatabaseUrlParse parsed = ParseDatabaseUrl(GetParam().text);
    // The checks below dereference parsed.url, so a refused root has to end the test here.
    ASSERT_TRUE(parsed.url) << parsed.error;
    EXPECT_EQ(parsed.url->SchemeHostPort(), GetParam().schemeHostPort);
    EXPECT_EQ(parsed.url->basePath, GetParam().basePath);
}

// A missing port becomes 80 for http and 443 for https, and the scheme is lowercased. The base
// path always starts and ends with a slash, so "/db" becomes "/db/" and no path becomes "/".
// Loopback covers other 127.x.x.x addresses too, and an IPv6 address keeps its brackets.
INSTANTIATE_TEST_SUITE_P(
    Roots, AcceptedDatabaseUrl,
    ::testing::Values(AcceptedCase{"http://127.0.0.1:8080/", "http://127.0.0.1:8080", "/"},
                      AcceptedCase{"http://127.1.2.3:9", "http://127.1.2.3:9", "/"},
                      AcceptedCase{"http://localhost/db", "http://localhost:80", "/db/"},
                      AcceptedCase{"http://[::1]:8080/", "http://[::1]:8080", "/"},
                      AcceptedCase{"HTTPS://db.example.org/root/", "https://db.example.org:443",
                                   "/root/"}));

struct RefusedCase {
    const char* text;
    const char* reason;  // a part of the error
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.text;
}

class RefusedDatabaseUrl : public ::testing::TestWithParam<RefusedCase> {};

// Only a part of the message is compared, so its wording can grow around the reason.
TEST_P(RefusedDatabaseUrl, SaysWhy) {
    const DatabaseUrlParse parsed = ParseDatabaseUrl(GetParam().text);
    EXPECT_FALSE(parsed.url);
    EXPECT_NE(parsed.error.find(GetParam().reason), std::string::npos) << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(
    Roots, RefusedDatabaseUrl,
    ::testing::Values(RefusedCase{"127.0.0.1:8080/", "needs a scheme"},
                      RefusedCase{"ftp://127.0.0.1/", "http or https"},
                      RefusedCase{"http://db.example.org/", "plain http is only for loopback"},
                      RefusedCase{"http://10.0.0.1:80/", "plain http is only for loopback"},
                      RefusedCase{"http://127.0.0.1.example.org/",
                                  "plain http is only for loopback"},
                      RefusedCase{"https://user@db.example.org/", "plain name or address"},
                      RefusedCase{"https://db.example.org/?auth=x", "no query or fragment"},
                      RefusedCase{"https://db.example.org/a#b", "no query or fragment"},
                      RefusedCase{"https://db.example.org:99999/", "invalid port"},
                      RefusedCase{"https://db.example.org:/", "invalid port"},
                      RefusedCase{"http://[::1/", "unclosed IPv6"}));

}  // namespace
}  // namespace topten::content
