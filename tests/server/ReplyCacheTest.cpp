// Question data is served from kept replies: every write at, under or above a kept node shows in
// the next read, and a kept reply's ETag is the one conditional writes check.
#include <gtest/gtest.h>

#include <functional>

#include "SeededServerTest.h"

namespace topten::server::test {
namespace {

constexpr const char* kDocument = "GameQuestionsData/EnglishLanguageData";
constexpr const char* kLevel = "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/0";
constexpr const char* kRatings =
    "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/0/Ratings";

class ReplyCacheTest : public SeededServerTest {
  protected:
    // The node as the kept reply gives it, read twice so that the second comes from memory.
    Json Kept(const std::string& path) {
        api.Get(At(path, player));
        return api.Get(At(path, player)).json;
    }
    // The node read afresh: indented replies are never kept.
    Json Fresh(const std::string& path) { return api.Get(At(path, admin, "&print=pretty")).json; }
};

TEST_F(ReplyCacheTest, WritesAtUnderAndAboveAKeptNodeShowInTheNextRead) {
    const auto send = [&](const std::string& method, const std::string& path, const Json& body,
                          const std::string& auth) {
        return api.Send(method, At(path, auth), body.dump()).status;
    };
    const struct {
        const char* name;
        std::function<int()> write;
    } cases[] = {
        {"a vote under both",
         [&] {
             return send("PUT", kRatings, {{"positiveRating", 1}, {"negativeRating", 0}}, player);
         }},
        {"a patch at the level",
         [&] {
             return send("PATCH", kLevel, {{"Question", "New?"}}, admin);
         }},
        {"a removal under the document",
         [&] {
             return send("DELETE", std::string(kDocument) + "/staticDataValues", nullptr, admin);
         }},
        {"a write above both",
         [&] {
             return send(
                 "PUT", "GameQuestionsData/EnglishLanguageData/GamePacks",
                 Json::array({{{"Packs", Json::array({{{"Levels", {{{"Question", "Q"}}}}}})}}}),
                 admin);
         }},
        {"a write at the root",
         [&] {
             auto root = Fresh("");
             root["GameQuestionsData"]["EnglishLanguageData"]["languageName"] = "Englisch";
             return send("PUT", "", root, admin);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto documentBefore = Kept(kDocument);
        const auto levelBefore = Kept(kLevel);
        ASSERT_EQ(c.write(), 200);
        EXPECT_EQ(Kept(kDocument), Fresh(kDocument));
        EXPECT_EQ(Kept(kLevel), Fresh(kLevel));
        EXPECT_NE(Kept(kDocument), documentBefore);
    }
    EXPECT_EQ(Kept(kLevel), Json({{"Question", "Q"}}));
}

TEST_F(ReplyCacheTest, AKeptReplysETagIsTheOneConditionalWritesCheck) {
    const Json vote = {{"positiveRating", 1}, {"negativeRating", 0}};
    api.Get(At(kRatings, player));
    const auto kept = api.Get(At(kRatings, player), {{"X-Firebase-ETag", "true"}});
    const auto etag = kept.Header("ETag");
    ASSERT_FALSE(etag.empty());
    const auto fresh =
        api.Get(At(kRatings, player, "&print=pretty"), {{"X-Firebase-ETag", "true"}});
    EXPECT_EQ(fresh.Header("ETag"), etag);
    const auto written =
        api.Put(At(kRatings, player), vote, {{"if-match", etag}, {"X-Firebase-ETag", "true"}});
    ASSERT_EQ(written.status, 200) << written.body;
    // The stale tag is refused with the value and tag now kept.
    const auto stale = api.Put(At(kRatings, player), {{"positiveRating", 2}, {"negativeRating", 0}},
                               {{"if-match", etag}});
    EXPECT_EQ(stale.status, 412);
    EXPECT_EQ(stale.json, vote);
    EXPECT_EQ(stale.Header("ETag"), written.Header("ETag"));
    EXPECT_EQ(api.Get(At(kRatings, player), {{"X-Firebase-ETag", "true"}}).Header("ETag"),
              written.Header("ETag"));
}

}  // namespace
}  // namespace topten::server::test
