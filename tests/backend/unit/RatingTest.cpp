// Level ratings on FakeRest: the counters are read with their tag and written back conditionally,
// re-read on a conflict a bounded number of times, and never written after a failed read.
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

TEST_F(FirebaseRating, EndlessConflictsStopAfterFiveWrites) {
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
    EXPECT_TRUE(scene_->Logged(LogLevel::Error, "Unable to submit level feedback."));
}

TEST_F(FirebaseRating, AFailedOrUnreadableReadWritesNothing) {
    const std::vector<RestResponse> replies = {{503, "unavailable", {}},
                                               {200, "not json", {}},
                                               {200, R"({"positiveRating":"4"})", {}},
                                               {200, "null", {}}};
    for (const RestResponse& reply : replies) {
        const std::size_t errors = scene_->engine().log().All().size();
        scene_->firebase().ApplyLevelFeedback(true, 1, 0, 3);
        rest().Respond(reply, *WaitingCall(rest(), "GET", kGermanLevel));
        EXPECT_EQ(rest().Pending(), 0u) << reply.body;
        ASSERT_GT(scene_->engine().log().All().size(), errors);
        EXPECT_EQ(scene_->engine().log().All().back().text, "Unable to submit level feedback.");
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
