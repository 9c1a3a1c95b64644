// Which addresses the browser build's transport may fetch, on the JavaScript URL parser.
#include "FetchUrl.h"

#include <gtest/gtest.h>

namespace topten {
namespace {

// Runs each address through the real check and compares only whether it was refused, not the
// wording of the refusal.
struct UrlCase {
    const char* url;
    bool allowed;
};

class CheckFetchUrl : public testing::TestWithParam<UrlCase> {};

TEST_P(CheckFetchUrl, AllowsHttpsAnywhereAndPlainHttpOnlyToThisMachine) {
    // Qualified because the fixture's name hides the function's inside the test.
    const FetchUrl checked = topten::CheckFetchUrl(GetParam().url);
    EXPECT_EQ(checked.refusal.empty(), GetParam().allowed) << checked.refusal;
    // A refused address may still carry an href, so it is checked only for allowed ones.
    if (GetParam().allowed) {
        EXPECT_FALSE(checked.href.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, CheckFetchUrl,
    testing::Values(UrlCase{"https://db.example/a.json?auth=x", true},
                    UrlCase{"http://127.0.0.1:8080/a.json", true},
                    UrlCase{"http://127.1/", true},       // written 127.0.0.1 by the parser
                    UrlCase{"http://2130706433/", true},  // the same address as one number
                    UrlCase{"http://localhost:9/", true}, UrlCase{"http://[::1]:9/", true},
                    UrlCase{"HTTP://LOCALHOST/", true}, UrlCase{"http://db.example/a.json", false},
                    UrlCase{"http://127.0.0.1.db.example/", false},
                    UrlCase{"http://127.0.0.1@db.example/", false}, UrlCase{"http://[::2]/", false},
                    UrlCase{"ftp://127.0.0.1/", false}, UrlCase{"file:///etc/passwd", false},
                    UrlCase{"javascript:alert(1)", false}, UrlCase{"not a url", false},
                    UrlCase{"", false}));

}  // namespace
}  // namespace topten
