// Level ratings on FakeRest: the counters are read with their tag and written back conditionally,
// re-read on a conflict a bounded number of times, never written after a failed read or without
// a tag; a rating not counted stays queued and goes when the service answers again.
#include <gtest/gtest.h>

#include "FakeBackend.h"
#include "data/GameDataManager.h"

namespace topten::test {
namespace {

const std::string kGermanLevel = std::string(kDatabaseRoot) +
                                 "GameQuestionsData/GermanLanguageData/GamePacks/1/Packs/0/Levels/"
                                 "3/Ratings.json?auth=tok";

class FirebaseRating : public testing::Test {
  protected:
    void SetUp() override {
        scene_ = StartFakeScene({.languageIndex = 3});
        AnswerSignUp(*scene_);
        while (rest().Pending() > 0) {
            rest().Fail(503, "not in this test");
        }
    }

    FakeRest& rest() { return scene_->fakeRest(); }

    // Answers the waiting counter read with `counters` and the tag `etag`.
    void AnswerRead(const std::string& counters, const std::string& etag) {
        std::optional<std::size_t> read = WaitingCall(rest(), "GET", kGermanLevel);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(rest().Calls()[*read].request.headers,
                  (std::vector<std::pair<std::string, std::string>>{{"X-Firebase-ETag", "true"}}));
        rest().Respond({200, counters, {{"etag", etag}}}, *read);
    }

    std::unique_ptr<BackendScene> scene_;
};

TEST_F(FirebaseRating, ALikeOrADislikeAddsOneToItsCounter) {
    for (const bool like : {true, false}) {
        scene_->firebase().ApplyLevelFeedback(like, 1, 0, 3);
        // The reply handler uses the language of the moment of the call.
        GameDataManager::SetCurrentLanguageIndex(5);
        AnswerRead(R"({"positiveRating":4,"negativeRating":1})", "tag-1");
        GameDataManager::SetCurrentLanguageIndex(3);

        std::optional<std::size_t> write = WaitingCall(rest(), "PUT", kGermanLevel);
        ASSERT_TRUE(write.has_value());
        const RestRequest& put = rest().Calls()[*write].request;
        EXPECT_EQ(put.body, like ? R"({"positiveRating":5,"negativeRating":1})"
                                 : R"({"positiveRating":4,"negativeRating":2})");
        EXPECT_NE(std::find(put.headers.begin(), put.headers.end(),
                            std::pair<std::string, std::string>{"if-match", "tag-1"}),
                  put.headers.end());
        EXPECT_TRUE(scene_->Logged(LogLevel::Plain, "Rating Submitted."));
        rest().Succeed(put.body, 200, *write);
        EXPECT_EQ(rest().Pending(), 0u);
    }
}

TEST_F(FirebaseRating, AConflictReadsAgainAndCountsOnTopOfTheOtherVote) {
    scene_->firebase().ApplyLevelFeedback(true, 1, 0, 3);
    AnswerRead(R"({"positiveRating":4,"negativeRating":1})", "tag-1");
    rest().Respond({412, R"({"positiveRating":5,"negativeRating":1})", {{"etag", "tag-2"}}},
                   *WaitingCall(rest(), "PUT", kGermanLevel));

    AnswerRead(R"({"positiveRating":5,"negativeRating":1})", "tag-2");
    const RestRequest& put = rest().Calls()[*WaitingCall(rest(), "PUT", kGermanLevel)].request;
    EXPECT_EQ(put.body, R"({"positiveRating":6,"negativeRating":1})");
    EXPECT_EQ(put.headers.back(), (std::pair<std::string, std::string>{"if-match", "tag-2"}));
}

TEST_F(FirebaseRating, EndlessConflictsStopAfterFiveWritesAndKeepTheRating) {
    scene_->firebase().ApplyLevelFeedback(false, 1, 0, 3);
    int writes = 0;
    for (int round = 0; round < 10 && rest().Pending() > 0; ++round) {
        AnswerRead(R"({"positiveRating":0,"negativeRating":0})", "tag");
        std::optional<std::size_t> write = WaitingCall(rest(), "PUT", kGermanLevel);
        ASSERT_TRUE(write.has_value());
        ++writes;
        rest().Respond({412, "{}", {}}, *write);
    }
    EXPECT_EQ(writes, 5);
    EXPECT_EQ(rest().Pending(), 0u);
    EXPECT_EQ(scene_->firebase().pendingRatings(), 1u);
    EXPECT_TRUE(LoggedContaining(scene_->engine().log(), LogLevel::Error,
                                 "the rating is kept and sent later"));
}

// Without a tag a write would be blind and could land on another player's vote.
TEST_F(FirebaseRating, AReadWithoutATagIsAskedOnceMoreThenTheRatingWaits) {
    scene_->firebase().ApplyLevelFeedback(true, 1, 0, 3);
    for (int read = 0; read < 2; ++read) {
        rest().Respond({200, R"({"positiveRating":4,"negativeRating":1})", {}},
                       *WaitingCall(rest(), "GET", kGermanLevel));
    }
    EXPECT_EQ(rest().Pending(), 0u) << "no write, no third read";
    EXPECT_EQ(scene_->firebase().pendingRatings(), 1u);
    EXPECT_TRUE(scene_->Logged(LogLevel::Error,
                               "Unable to submit level feedback. The counters came without a "
                               "version tag; the rating is kept and sent later"));
}

TEST_F(FirebaseRating, ARatingNotCountedIsKeptUntilTheServiceAnswersAgain) {
    struct Case {
        RestResponse reply;
        std::size_t kept;
    };
    const Case cases[] = {{{503, "unavailable", {}}, 1},
                          {{0, "", {}}, 1},
                          // A tagged reply that is no counters record cannot become one.
                          {{200, "not json", {{"etag", "t"}}}, 0},
                          {{200, R"({"positiveRating":"4"})", {{"etag", "t"}}}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.body);
        scene_->firebase().ApplyLevelFeedback(true, 1, 0, 3);
        rest().Respond(c.reply, *WaitingCall(rest(), "GET", kGermanLevel));
        EXPECT_FALSE(WaitingCall(rest(), "PUT", kGermanLevel)) << "nothing is written";
        EXPECT_EQ(scene_->firebase().pendingRatings(), c.kept);
        EXPECT_NE(scene_->engine().log().All().back().text.find("Unable to submit level feedback"),
                  std::string::npos);
        // The timer's try, or any reply of the service, sends what waits.
        for (int frame = 0; c.kept > 0 && frame < 200 && !WaitingCall(rest(), "GET", kGermanLevel);
             ++frame) {
            scene_->Frame(0.1);
        }
        if (c.kept > 0) {
            AnswerRead(R"({"positiveRating":4,"negativeRating":1})", "tag-1");
            rest().Succeed("{}", 200, *WaitingCall(rest(), "PUT", kGermanLevel));
            EXPECT_EQ(scene_->firebase().pendingRatings(), 0u);
        }
    }
}

TEST_F(FirebaseRating, AFullCounterIsNotWrappedRoundAndNothingIsWritten) {
    for (const bool like : {true, false}) {
        scene_->firebase().ApplyLevelFeedback(like, 1, 0, 3);
        AnswerRead(like ? R"({"positiveRating":2147483647,"negativeRating":1})"
                        : R"({"positiveRating":4,"negativeRating":2147483647})",
                   "tag-1");
        EXPECT_FALSE(WaitingCall(rest(), "PUT", kGermanLevel).has_value());
        EXPECT_TRUE(scene_->Logged(LogLevel::Error,
                                   "Unable to submit level feedback: the counter is full"));
    }
}

}  // namespace
}  // namespace topten::test
