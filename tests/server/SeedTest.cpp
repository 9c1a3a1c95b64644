// Seeding: the shipped content goes into an empty database only, with fresh rating counters.
#include <gtest/gtest.h>

#include <fstream>

#include "ServerHarness.h"

namespace topten::server::test {
namespace {

TEST(SeedTest, ContentIsServedAtTheGamesAddressesWithRatingsOnEveryLevel) {
    TempDirectory dir;
    ServerProcess server(dir.Path(), {"--seed", Fixture("seed").string()});
    ASSERT_TRUE(server.Started());
    Api api(server.Url());
    const auto token = api.SignUp();

    std::ifstream in(Fixture("seed") / "questions" / "English.json");
    const auto shipped = Json::parse(in);
    const auto served = api.Get("/GameQuestionsData/EnglishLanguageData/.json?auth=" + token);
    ASSERT_EQ(served.status, 200);
    auto expected = shipped;
    for (auto& level : expected["GamePacks"][0]["Packs"][0]["Levels"]) {
        level["Ratings"] = {{"positiveRating", 0}, {"negativeRating", 0}};
    }
    EXPECT_EQ(served.json, expected);
    EXPECT_EQ(api.Get(At("GameQuestionsData/GermanLanguageData/GamePacks/0/Packs/0/Levels/0/"
                         "Ratings",
                         token))
                  .json,
              Json({{"positiveRating", 0}, {"negativeRating", 0}}));
    EXPECT_EQ(api.Get(At("LanguageManager", token)).json["LanguageDetails"][3],
              Json({{"LanguageName", "German"}, {"isActive", true}}));
}

TEST(SeedTest, ADatabaseHoldingDataIsLeftAsItIs) {
    TempDirectory dir;
    {
        ServerProcess first(dir.Path(), {"--seed", Fixture("seed").string()});
        ASSERT_TRUE(first.Started());
        Api api(first.Url());
        ASSERT_EQ(api.Put(At("GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/"
                             "0/Ratings",
                             first.AdminSecret()),
                          {{"positiveRating", 3}, {"negativeRating", 1}})
                      .status,
                  200);
    }
    ServerProcess second(dir.Path(), {"--seed", Fixture("other-seed").string()});
    ASSERT_TRUE(second.Started());
    Api api(second.Url());
    const auto english = api.Get(At("GameQuestionsData/EnglishLanguageData", second.AdminSecret()));
    EXPECT_EQ(english.json["languageName"], "English");
    EXPECT_EQ(english.json["GamePacks"][0]["Packs"][0]["Levels"][0]["Ratings"]["positiveRating"],
              3);
}

TEST(SeedTest, BrokenContentStopsTheStartAndStoresNothing) {
    TempDirectory dir;
    const auto seed = dir.Path() / "seed";
    std::filesystem::create_directories(seed / "questions");
    std::ofstream(seed / "questions" / "English.json") << R"({"GamePacks": [})";
    std::ofstream(seed / "languages.json") << R"({"LanguageDetails": []})";
    {
        ServerProcess refused(dir.Path() / "data", {"--seed", seed.string()});
        EXPECT_FALSE(refused.Started());
        EXPECT_EQ(refused.WaitExit(), 1);
    }
    ServerProcess server(dir.Path() / "data");
    ASSERT_TRUE(server.Started());
    EXPECT_EQ(Api(server.Url()).Get(At("", server.AdminSecret())).body, "null");
}

TEST(SeedTest, AQuestionsFolderThatCannotBeListedIsNamedWithTheReason) {
    TempDirectory dir;
    const auto seed = dir.Path() / "seed";
    std::filesystem::create_directories(seed);
    std::ofstream(seed / "questions") << "not a folder";
    const auto log = dir.Path() / "server.log";
    {
        ServerProcess refused(dir.Path() / "data", {"--seed", seed.string()}, log);
        EXPECT_EQ(refused.WaitExit(), 1);
    }
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("questions: Not a directory"), std::string::npos) << text;
}

}  // namespace
}  // namespace topten::server::test
