// The hint power-ups: what each costs and when it sends the player to the store instead, what
// letters they open and record for the replay, and the power-3 row choice with its cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "PlayScene.h"
#include "data/CoinManager.h"
#include "gameplay/AnswerGrid.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/Letter.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

const std::vector<std::string> kAnswers{"PERU", "FRANCE", "VATICAN CITY", "SAN MARINO"};
// Closed letters at the start, 30 in all. The blanks in the two-word answers are open from the
// beginning, so VATICAN CITY counts 11 and SAN MARINO 9.
constexpr std::size_t kLetters = 4 + 6 + 11 + 9;

// Starts on the frontier level of a fresh record, where opened letters are recorded and replayed.
// Tests that set up the level twice therefore have to allow for the letters of the first time.
class PowerUpTest : public testing::Test {
  protected:
    void SetUp() override {
        scene_.WriteQuestions(UniformQuestions(1, 1, kAnswers));
        scene_.Start();
        scene_.Play(0, 0, 0);
        gameplay().HideHowToPlayHelpPopUp();
    }

    GamePlayManager& gameplay() { return scene_.gameplay(); }
    CoinManager& wallet() { return *CoinManager::instance; }
    bool StoreOn() const { return ScreenManager::instance->IsStoreOn(); }
    AnswerGrid& Row(int row) { return *gameplay().answersList.at(row); }
    bool ChoiceShown(int row) { return Row(row).button->activeInHierarchy(); }

    // Opens every closed letter but the last `left` ones of the pool.
    void OpenAllBut(std::size_t left) {
        // Works from the back of the pool, so the letters left over are those at its front. The
        // loop ends because a letter that is shown leaves the pool.
        while (scene_.Pool() > left) {
            gameplay().totalLetterList.back()->ShowLetter(0, true);
        }
    }

    PlayScene scene_;
};

TEST_F(PowerUpTest, EachPowerUpTakesItsCostOrOpensTheStore) {
    struct Case {
        int balance;
        void (GamePlayManager::*power)();
        bool opensStore;
        int balanceAfter;
        std::size_t opened;
        bool power3Mode;
    };
    // The costs are 1, 2 and 3 coins, each tried just below and at the price. Power 1 opens three
    // letters and power 2 six; with 3 coins, power 2 leaves 1.
    const Case cases[] = {
        {-1, &GamePlayManager::Power1Clicked, true, -1, 0, false},
        {0, &GamePlayManager::Power1Clicked, true, 0, 0, false},
        {1, &GamePlayManager::Power1Clicked, false, 0, 3, false},
        {1, &GamePlayManager::Power2Clicked, true, 1, 0, false},
        {2, &GamePlayManager::Power2Clicked, false, 0, 6, false},
        {3, &GamePlayManager::Power2Clicked, false, 1, 6, false},
        {-1, &GamePlayManager::Power3Clicked, true, -1, 0, false},
        {2, &GamePlayManager::Power3Clicked, true, 2, 0, false},
        {3, &GamePlayManager::Power3Clicked, false, 3, 0, true},  // paid when a row is chosen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "balance " << c.balance << ", case " << (&c - cases));
        // The level is the frontier, so the letters recorded by the case before would be replayed
        // and the pool would start at 27, say, instead of 30.
        scene_.Progress().UnlockedLettersIndexList.clear();  // a fresh level each time
        scene_.Play(0, 0, 0);
        wallet().SetCoinValue(c.balance);
        (gameplay().*c.power)();
        EXPECT_EQ(StoreOn(), c.opensStore);
        EXPECT_EQ(wallet().GetCoinValue(), c.balanceAfter);
        EXPECT_EQ(scene_.Pool(), kLetters - c.opened);
        EXPECT_EQ(gameplay().isPower3Active, c.power3Mode);
        // The store would otherwise still be open when the next case checks whether its own press
        // opened it.
        if (StoreOn()) {
            ScreenManager::instance->HideStoreScreen();
        }
    }
    // These counts match the presses that were accepted: one of power 1, two of power 2 and one of
    // power 3. A press that leads to the store does not play the power-up's sound.
    EXPECT_EQ(scene_.Played("power1Click"), 1);
    EXPECT_EQ(scene_.Played("power2Click"), 2);
    EXPECT_EQ(scene_.Played("power3Click"), 1);
}

TEST_F(PowerUpTest, LetterHintsTakeTheirCoinWhateverIsLeftToOpen) {
    wallet().SetCoinValue(5);
    // Two letters are fewer than the three that power 1 opens, and the price is still the full
    // coin.
    OpenAllBut(2);
    gameplay().Power1Clicked();
    EXPECT_EQ(scene_.Pool(), 0u);
    EXPECT_EQ(wallet().GetCoinValue(), 4);
    EXPECT_TRUE(ScreenManager::instance->IsLevelCompleteOn());  // every row opened itself
    // The pool is empty and the level complete, yet the press takes another coin, from 4 to 3.
    gameplay().Power1Clicked();
    EXPECT_EQ(wallet().GetCoinValue(), 3);
    EXPECT_EQ(scene_.Pool(), 0u);
}

TEST_F(PowerUpTest, PowerTwoRecordsItsLettersInDrawOrderForTheReplay) {
    wallet().SetCoinValue(2);
    // A copy, because each drawn letter is removed from the real pool.
    const std::vector<Letter*> poolBefore = gameplay().totalLetterList;
    gameplay().Power2Clicked();
    const std::vector<int> recorded = scene_.Progress().UnlockedLettersIndexList;
    ASSERT_EQ(recorded.size(), 6u);
    // Each position is the letter's place in the pool as it was when that letter was drawn.
    std::vector<Letter*> pool = poolBefore;
    std::set<Letter*> replayed;
    // Repeats the draws on the copy. Erasing shifts later letters down, so a recorded 2 followed
    // by another 2 means the third letter and then the one that was fourth; reading both from the
    // full pool would give the wrong letters.
    for (int position : recorded) {
        ASSERT_LT(static_cast<std::size_t>(position), pool.size());
        replayed.insert(pool[position]);
        pool.erase(pool.begin() + position);
    }
    // Sets are compared because the tiles show which letters are open but not in what order they
    // were opened.
    std::set<Letter*> opened;
    for (Letter* letter : poolBefore) {
        if (letter->isOpen()) {
            opened.insert(letter);
        }
    }
    EXPECT_EQ(replayed, opened);

    std::vector<std::string> shown;
    for (int row = 0; row < 4; ++row) {
        shown.push_back(scene_.RowShown(row));
    }
    // The new run has just the saved record to go by, so equal rows show that both the positions
    // and the pool's order were restored.
    scene_.Start();
    scene_.Play(0, 0, 0);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(scene_.RowShown(row), shown[row]) << row;
    }
    EXPECT_EQ(scene_.Pool(), kLetters - 6);
}

TEST_F(PowerUpTest, PowerThreeOffersTheUnfoundRowsAndRevealsTheChosenOne) {
    wallet().SetCoinValue(4);
    scene_.Submit("PERU");
    scene_.Submit("FRANCE");
    scene_.Submit("SAN MARINO");
    // At 0.3 s per letter the longest wait, for SAN MARINO, is about 3 s, so all the batches have
    // landed by then.
    scene_.Run(6);  // the batches after each answer
    // The batches open random letters and could have completed this row by themselves. The scene's
    // fixed seed makes the draw the same on each run.
    ASSERT_FALSE(scene_.RowRevealed(2));
    const std::size_t poolBefore = scene_.Pool();
    // Leaves unfinished text in the input, so that choosing a row can be seen to clear it.
    gameplay().SetInputTextValue("VAT");

    gameplay().Power3Clicked();
    EXPECT_TRUE(gameplay().isPower3Active);
    EXPECT_TRUE(gameplay().power3Bg->activeInHierarchy());
    EXPECT_EQ(gameplay().power3MessageText->text->text, "Select a row to reveal answer.");
    EXPECT_EQ(wallet().GetCoinValue(), 4);
    // Rows 0, 1 and 3 are already found, which leaves VATICAN CITY as the one row on offer.
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(ChoiceShown(row), row == 2) << row;
    }

    ASSERT_TRUE(scene_.Tap(*Row(2).button));
    // The 3 coins are taken now, from the balance of 4, and not when the choice was opened.
    EXPECT_EQ(wallet().GetCoinValue(), 1);
    EXPECT_FALSE(gameplay().isPower3Active);
    EXPECT_FALSE(gameplay().power3Bg->activeInHierarchy());
    EXPECT_FALSE(ChoiceShown(2));
    EXPECT_EQ(scene_.Input(), "");
    EXPECT_EQ(scene_.RowShown(2), "VATICAN CITY");
    EXPECT_TRUE(ScreenManager::instance->IsLevelCompleteOn());
    EXPECT_EQ(scene_.Played("correctAnswer"), 3);  // the chosen row plays none
    // The row opens in a wave: tile k pops in after (k + 1) tenths of a second.
    const std::vector<Letter*>& tiles = Row(2).letterList;
    // The row already reads as open and the level is complete, but the tiles are still at scale 0:
    // the wave is display only and the state does not wait for it.
    EXPECT_EQ(tiles[0]->view().localScale.x, 0);
    // Past the 0.1 s at which tile 0 begins and short of the 0.4 s of tile 3.
    scene_.Run(0.15);
    EXPECT_GT(tiles[0]->view().localScale.x, 0);
    EXPECT_EQ(tiles[3]->view().localScale.x, 0);
    scene_.Run(2);
    EXPECT_EQ(tiles[3]->view().localScale.x, 1);
    EXPECT_LT(scene_.Pool(), poolBefore);
}

TEST_F(PowerUpTest, CancellingPowerThreeKeepsTheBalance) {
    // Exactly the price, so the choice opens; a cost taken on opening and not returned would leave
    // 0.
    wallet().SetCoinValue(3);
    gameplay().Power3Clicked();
    ASSERT_TRUE(gameplay().isPower3Active);
    ASSERT_TRUE(scene_.Tap(*gameplay().power3Bg->Find("power3CancelBtn")));
    EXPECT_FALSE(gameplay().isPower3Active);
    EXPECT_FALSE(ChoiceShown(0));
    EXPECT_EQ(wallet().GetCoinValue(), 3);
    EXPECT_EQ(scene_.Pool(), kLetters);
}

}  // namespace
}  // namespace topten
