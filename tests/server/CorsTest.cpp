// Cross-origin answers for the browser build: preflights and reply headers for the allow-listed
// page origin only, and every other client answered as before.
#include <gtest/gtest.h>

#include "ServerHarness.h"

namespace topten::server::test {
namespace {

// Sends requests with different Origin headers to a server process and checks which replies carry
// Access-Control headers. Preflights for a seeded level go through the fixture's helper without a
// token, while real reads and writes use a signed-up player's token. kPage is the origin allowed
// by default. The last test starts its own server to show that the option replaces this default
// rather than adding to it.
constexpr const char* kPage = "http://127.0.0.1:8765";
constexpr const char* kLevel = "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/0";

class CorsTest : public testing::Test {
  protected:
    TempDirectory dir;
    ServerProcess server{dir.Path(), {"--seed", Fixture("seed").string()}};
    Api api{server.Url()};

    void SetUp() override { ASSERT_TRUE(server.Started()); }

    // Sends what a browser sends before a cross-origin request, which carries no credentials. With
    // nothing to ask for, the Request-Headers line is left out altogether, not sent empty.
    Reply Preflight(const std::string& origin, const std::string& method,
                    const std::string& headers) {
        httplib::Headers ask{{"Origin", origin}, {"Access-Control-Request-Method", method}};
        if (!headers.empty()) {
            ask.emplace("Access-Control-Request-Headers", headers);
        }
        return api.Send("OPTIONS", "/" + std::string(kLevel) + ".json", "", ask);
    }
};

TEST_F(CorsTest, PreflightOfTheGamePageIsAllowed) {
    for (const char* method : {"GET", "PUT", "PATCH", "POST", "DELETE"}) {
        // Browsers send these names in lower case. The search in the reply is case-sensitive, so
        // the server has to answer with the spelling If-Match.
        const Reply reply = Preflight(kPage, method, "content-type, if-match, x-firebase-etag");
        EXPECT_EQ(reply.status, 204) << method;
        EXPECT_EQ(reply.Header("Access-Control-Allow-Origin"), kPage);
        EXPECT_NE(reply.Header("Access-Control-Allow-Methods").find(method), std::string::npos);
        EXPECT_NE(reply.Header("Access-Control-Allow-Headers").find("If-Match"), std::string::npos);
    }
}

TEST_F(CorsTest, PreflightsOutsideThePolicyGetNoPermission) {
    struct Case {
        const char* origin;
        const char* method;
        const char* headers;
    };
    // Each case breaks a single condition. The origin ending in .evil.example begins with the
    // whole of kPage, so a prefix comparison would let it through. In the last case one header
    // outside the list spoils the request although content-type is allowed.
    for (const Case& c :
         {Case{"http://127.0.0.1:9999", "GET", ""},
          Case{"http://evil.example", "PUT", "content-type"},
          Case{"http://127.0.0.1:8765.evil.example", "GET", ""}, Case{"null", "GET", ""},
          Case{kPage, "TRACE", ""}, Case{kPage, "PUT", "content-type, authorization"}}) {
        const Reply reply = Preflight(c.origin, c.method, c.headers);
        EXPECT_NE(reply.status, 204) << c.origin << " " << c.method << " " << c.headers;
        EXPECT_EQ(reply.Header("Access-Control-Allow-Methods"), "") << c.origin;
        EXPECT_EQ(reply.Header("Access-Control-Allow-Headers"), "") << c.origin;
        // For kPage the method or header is what gets refused, so its reply may still name the
        // origin.
        if (std::string(c.origin) != kPage) {
            EXPECT_EQ(reply.Header("Access-Control-Allow-Origin"), "") << c.origin;
        }
    }
}

TEST_F(CorsTest, RepliesToThePageCarryTheOriginOnce) {
    const std::string token = api.SignUp();
    const Reply read = api.Get(At(kLevel, token), {{"Origin", kPage}, {"X-Firebase-ETag", "true"}});
    EXPECT_EQ(read.status, 200);
    EXPECT_EQ(read.Header("Access-Control-Allow-Origin"), kPage);
    // Browsers reject a reply that carries this header twice, so the count matters as well as the
    // value.
    EXPECT_EQ(read.headers.count("Access-Control-Allow-Origin"), 1u);
    // Unless ETag is exposed, the browser hides it from the page's script, and a conditional write
    // needs it.
    EXPECT_NE(read.Header("Access-Control-Expose-Headers").find("ETag"), std::string::npos);
    // Refusals reach the page too, so the game sees their status rather than a network error.
    const Reply refused = api.Put(At(kLevel, token), {{"x", 1}}, {{"Origin", kPage}});
    // Any 4xx will do here; the point is that the refusal carries the origin header.
    EXPECT_EQ(refused.status / 100, 4);
    EXPECT_EQ(refused.headers.count("Access-Control-Allow-Origin"), 1u);
}

TEST_F(CorsTest, OtherClientsAreAnsweredAsBefore) {
    const std::string token = api.SignUp();
    // A foreign origin still gets its data with 200. Cross-origin rules govern what a browser
    // hands to a page, not whether the server answers.
    for (const httplib::Headers& headers :
         {httplib::Headers{}, httplib::Headers{{"Origin", "http://evil.example"}}}) {
        const Reply reply = api.Get(At(kLevel, token), headers);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.Header("Access-Control-Allow-Origin"), "");
        EXPECT_EQ(reply.Header("Vary"), "");
    }
}

TEST(CorsSettings, AnotherOriginReplacesTheDefault) {
    TempDirectory dir;
    ServerProcess server{dir.Path(), {"--allow-origin", "https://play.example"}};
    ASSERT_TRUE(server.Started());
    Api api{server.Url()};
    httplib::Headers ask{{"Access-Control-Request-Method", "GET"}};
    ask.emplace("Origin", "https://play.example");
    // The path doesn't have to exist, and this server has no seed: a preflight is decided by
    // origin, method and headers.
    EXPECT_EQ(api.Send("OPTIONS", "/x.json", "", ask).status, 204);
    // httplib::Headers can hold a name more than once, so emplace alone would send both origins.
    ask.erase("Origin");
    ask.emplace("Origin", kPage);
    EXPECT_NE(api.Send("OPTIONS", "/x.json", "", ask).status, 204);
}

}  // namespace
}  // namespace topten::server::test
