// Level ratings on a real server: a like and a dislike each count, and two players rating the
// same level at the same moment both count.
#include "EndToEnd.h"

namespace topten::test {
namespace {

std::string Counters(int level) {
    return "GameQuestionsData/EnglishLanguageData/GamePacks/0/Packs/0/Levels/" +
           std::to_string(level) + "/Ratings";
}

server::test::Json Expected(int likes, int dislikes) {
    return {{"negativeRating", dislikes}, {"positiveRating", likes}};
}

// A started game that has signed up and downloaded its data.
GameUnderTest& Ready(GameUnderTest& game) {
    EXPECT_TRUE(
        game.RunUntil([&] { return game.Logged(LogLevel::Plain, "Question Data Downloaded"); }));
    EXPECT_TRUE(game.Settle());
    return game;
}

TEST_F(BackendEndToEnd, ALikeAndADislikeAreCounted) {
    GameUnderTest& game = Ready(StartGame(Options("player")));
    ASSERT_EQ(server_.Read(Counters(2)), Expected(0, 0));
    game.firebase().ApplyLevelFeedback(true, 0, 0, 2);
    ASSERT_TRUE(game.Settle());
    game.firebase().ApplyLevelFeedback(false, 0, 0, 2);
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(game.Logged(LogLevel::Plain, "Rating Submitted."));
    EXPECT_EQ(server_.Read(Counters(2)), Expected(1, 1));
}

TEST_F(BackendEndToEnd, TwoPlayersRatingTogetherAreBothCounted) {
    GameUnderTest& first = Ready(StartGame(Options("first")));
    GameUnderTest& second = Ready(StartGame(Options("second")));
    for (int round = 0; round < 3; ++round) {
        first.firebase().ApplyLevelFeedback(true, 0, 0, 3);
        second.firebase().ApplyLevelFeedback(true, 0, 0, 3);
        // Both reads go out in this frame, before either write: one of the writes meets the
        // other's change (about one re-read per round here) and must count on top of it.
        for (int frame = 0; frame < 2000; ++frame) {
            if (first.traffic().unanswered == 0 && second.traffic().unanswered == 0) {
                break;
            }
            first.Frame();
            second.Frame();
        }
    }
    EXPECT_EQ(server_.Read(Counters(3)), Expected(6, 0)) << first.LogText() << second.LogText();
}

}  // namespace
}  // namespace topten::test
