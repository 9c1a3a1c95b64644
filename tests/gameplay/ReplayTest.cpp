// The letters revealed on the frontier level come back when the level is opened in a later run;
// other levels record and replay nothing; a player file can never make the replay index out of
// range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayScene.h"
#include "data/GameDataManager.h"
#include "data/PlayerRecord.h"
#include "gameplay/AnswerGrid.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/Letter.h"
#include "platform/Files.h"
#include "platform/JsonRecord.h"

namespace topten {
namespace {

const std::vector<std::string> kAnswers{"PERU", "FRANCE", "VATICAN CITY", "SAN MARINO"};

struct Board {
    std::vector<std::string> shown;
    std::vector<bool> revealed;
    std::size_t pool = 0;
    bool operator==(const Board&) const = default;
};

Board Look(const PlayScene& scene) {
    Board board;
    for (int row = 0; row < static_cast<int>(kAnswers.size()); ++row) {
        board.shown.push_back(scene.RowShown(row));
        board.revealed.push_back(scene.RowRevealed(row));
    }
    board.pool = scene.Pool();
    return board;
}

std::optional<User> StoredUser(const PlayScene& scene) {
    std::optional<std::string> text = ReadWholeFile(scene.directory() / "userData.txt");
    User user("", 0);
    if (!text || !ReadJson(*text, user).ok) {
        return std::nullopt;
    }
    return user;
}

class ReplayTest : public testing::Test {
  protected:
    void SetUp() override {
        scene_.WriteQuestions(UniformQuestions(1, 1, kAnswers));
        scene_.Start();
    }
    PlayScene scene_;
};

TEST_F(ReplayTest, TheFrontierLevelReopensWithTheSameLettersOpen) {
    scene_.Play(0, 0, 0);
    scene_.Submit("FRANCE");
    scene_.Run(2);                                 // its batch of four random letters
    scene_.gameplay().UnlockRandomLetters(3, 51);  // and three more, as a hint would
    const Board played = Look(scene_);
    const std::vector<int> recorded = scene_.Progress().UnlockedLettersIndexList;
    ASSERT_EQ(recorded.size(), 6u + 4u + 3u);
    ASSERT_EQ(played.pool, 4u + 11u + 9u - 7u);
    scene_.Run(PlayScene::kFrame);  // the record is saved once, at the end of the frame
    std::optional<User> stored = StoredUser(scene_);
    ASSERT_TRUE(stored);
    EXPECT_EQ(CurrentProgressEntry(*stored).UnlockedLettersIndexList, recorded);

    scene_.Start();  // the game closed and opened again
    scene_.Play(0, 0, 0);
    EXPECT_EQ(Look(scene_), played);
    EXPECT_EQ(scene_.Progress().UnlockedLettersIndexList, recorded);  // not recorded twice
    // Each restored letter pops in after 0.1 s.
    const Letter& f = *scene_.gameplay().answersList[1]->letterList[0];
    EXPECT_EQ(f.GetLetter(), "F");
    EXPECT_EQ(f.view().localScale.x, 0);
    scene_.Run(1.2);
    EXPECT_EQ(f.view().localScale.x, 1);
}

TEST_F(ReplayTest, ARowOpenedWholeByRandomLettersCountsAsFound) {
    scene_.Play(0, 0, 0);
    for (int k = 0; k < 4; ++k) {
        scene_.gameplay().answersList[0]->UnlockRandomLetter();
    }
    EXPECT_TRUE(scene_.RowRevealed(0));
    scene_.Start();
    scene_.Play(0, 0, 0);
    EXPECT_EQ(scene_.RowShown(0), "PERU");
    EXPECT_TRUE(scene_.RowRevealed(0));
}

TEST_F(ReplayTest, ALevelBehindTheFrontierRecordsAndReplaysNothing) {
    scene_.Progress().currentLevelIndex = 5;
    scene_.Play(0, 0, 3);
    EXPECT_FALSE(scene_.gameplay().isLastUnlocedLevel);
    scene_.Submit("FRANCE");
    scene_.Run(2);
    EXPECT_TRUE(scene_.Progress().UnlockedLettersIndexList.empty());

    scene_.Start();
    scene_.Play(0, 0, 3);
    EXPECT_FALSE(scene_.RowRevealed(1));
    EXPECT_EQ(scene_.Pool(), 4u + 6u + 11u + 9u);
}

TEST_F(ReplayTest, APlayerFileCannotMakeTheReplayIndexOutOfRange) {
    struct Case {
        int languageIndex;
        std::size_t entries;
        std::vector<int> stored;  // in entry 0
        std::size_t poolAfter;
    };
    const std::size_t full = 4 + 6 + 11 + 9;
    const Case cases[] = {
        {40, 1, {0, 0, -3, 999, 0}, full - 3},  // used as language 0; bad positions skipped
        {-1, 0, {}, full},                      // an empty list is filled up
        {7, 1, {0, 0}, full},                   // entry 7 is a fresh one: nothing to replay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languageIndex);
        User user("guest@toptenquiz.example", 5);
        user.currentLanguageIndex = c.languageIndex;
        user.userLanguageUnlockDatas.resize(c.entries);
        if (c.entries > 0) {
            user.userLanguageUnlockDatas[0].UnlockedLettersIndexList = c.stored;
        }
        ASSERT_TRUE(WriteFileAtomically(scene_.directory() / "userData.txt", WriteJson(user)));
        scene_.Start();
        scene_.Play(0, 0, 0);
        EXPECT_EQ(scene_.Pool(), c.poolAfter);
        EXPECT_TRUE(scene_.gameplay().isLastUnlocedLevel);
        scene_.Submit("peru");
        EXPECT_TRUE(scene_.RowRevealed(0));
        scene_.Run(PlayScene::kFrame);  // its save is done before the next case's file is written
    }
}

}  // namespace
}  // namespace topten
