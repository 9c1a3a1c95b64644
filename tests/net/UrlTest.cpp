// Path segment encoding, URL redaction for logs, and which addresses the transport may contact.
#include <gtest/gtest.h>

#include "UrlPolicy.h"
#include "platform/UrlEncoding.h"

namespace topten {
namespace {

TEST(PercentEncodePathSegment, KeepsOnlyLettersDigitsAndSafeMarks) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"abcXYZ0189", "abcXYZ0189"},
        {"-_~", "-_~"},
        {".", "%2E"},
        {"..", "%2E%2E"},
        {"guest@example.com", "guest%40example%2Ecom"},
        {"a/b", "a%2Fb"},
        {"x.json?auth=t#f", "x%2Ejson%3Fauth%3Dt%23f"},
        {"[$]", "%5B%24%5D"},
        {"100% sure", "100%25%20sure"},
        {"a+b&c", "a%2Bb%26c"},
        {"\xC3\xA9", "%C3%A9"},
        {std::string("\0\n", 2), "%00%0A"},
    };
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(PercentEncodePathSegment(text), encoded) << text;
    }
}

TEST(RedactUrl, DropsQueryFragmentAndUserInformation) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://db.example/UserData/x.json?auth=TOKEN", "https://db.example/UserData/x.json"},
        {"https://id.example/v1/accounts:signUp?key=KEY", "https://id.example/v1/accounts:signUp"},
        {"http://127.0.0.1:8080/a#frag", "http://127.0.0.1:8080/a"},
        {"https://user:pass@host.example/p?q", "https://host.example/p"},
        {"https://host.example?key=KEY", "https://host.example"},
        {"https://host.example/a@b", "https://host.example/a@b"},
        {"https://host.example/", "https://host.example/"},
        {"no scheme?key=KEY", "no scheme"},
    };
    for (const auto& [url, redacted] : cases) {
        EXPECT_EQ(RedactUrl(url), redacted) << url;
    }
}

TEST(UrlPolicy, LoopbackHosts) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"127.0.0.1", true},
        {"127.255.10.2", true},
        {"localhost", true},
        {"LocalHost", true},
        {"::1", true},
        {"[::1]", true},
        {"128.0.0.1", false},
        {"126.255.255.255", false},
        {"192.0.2.1", false},
        {"0.0.0.0", false},
        {"::", false},
        {"[2001:db8::1]", false},
        {"::ffff:127.0.0.1", false},
        {"127.0.0.1.example.test", false},
        {"localhost.example.test", false},
        {"", false},
    };
    for (const auto& [host, loopback] : cases) {
        EXPECT_EQ(IsLoopbackHost(host), loopback) << host;
    }
}

TEST(UrlPolicy, PlainHttpOnlyToThisMachine) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://db.example/x.json?auth=t", true},
        {"https://192.0.2.1/", true},
        {"http://127.0.0.1:9000/x.json", true},
        {"http://localhost/", true},
        {"http://[::1]:9000/", true},
        {"HTTP://127.0.0.1/", true},
        {"http://2130706433/", true},  // 127.0.0.1 written as one number
        {"http://db.example/", false},
        {"http://192.0.2.1/", false},
        {"http://0x7f000001.example.test/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"127.0.0.1/x.json", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) {
        const CheckedUrl checked = CheckUrl(url);
        EXPECT_EQ(checked.refusal.empty(), allowed) << url << ": " << checked.refusal;
    }
}

}  // namespace
}  // namespace topten
