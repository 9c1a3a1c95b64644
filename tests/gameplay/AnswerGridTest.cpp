// Answer rows: tile fonts and spacing, blanks, the reveal wave and the instant reveal.
#include <gtest/gtest.h>

#include <string>

#include "PlayScene.h"
#include "data/GameDataManager.h"
#include "data/PlayerRecord.h"
#include "gameplay/AnswerGrid.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/Letter.h"

namespace topten {
namespace {

const std::string k23(23, 'A');
const std::string k24(24, 'B');

class AnswerGridTest : public testing::Test {
  protected:
    void Start(int languageIndex) {
        scene_.WriteQuestions(UniformQuestions(1, 1, {k23, k24, "SAN MARINO", "PERU"}));
        scene_.Start();
        GameDataManager::SetCurrentLanguageIndex(languageIndex);
        scene_.Play(0, 0, 0);
    }
    AnswerGrid& Row(int i) { return *scene_.gameplay().answersList[i]; }

    PlayScene scene_;
};

TEST_F(AnswerGridTest, LongAnswersGetSmallerTilesPackedTighter) {
    struct Case {
        int language;
        const char* font;
    };
    // The layout's units (font 12 or 11, spacing -1.8 or -4.9) at four pixels each.
    for (const Case& c : {Case{0, "NotoSans-Regular"}, Case{3, "Comfortaa"}}) {
        SCOPED_TRACE(c.language);
        Start(c.language);
        EXPECT_EQ(Row(0).letterList.front()->myText->fontSize, 48);
        EXPECT_FLOAT_EQ(Row(0).answerLayout->layout->spacing, -7.2f);
        EXPECT_EQ(Row(1).letterList.back()->myText->fontSize, 44);
        EXPECT_FLOAT_EQ(Row(1).answerLayout->layout->spacing, -19.6f);
        for (int row = 0; row < 2; ++row) {
            for (const Letter* letter : Row(row).letterList) {
                EXPECT_EQ(letter->myText->font, c.font);
            }
        }
        EXPECT_TRUE(Row(0).answerLayout->layout->enabled);
        scene_.Run(2.05);  // then the tiles stay where they were laid out
        EXPECT_FALSE(Row(0).answerLayout->layout->enabled);
    }
}

TEST_F(AnswerGridTest, RevealingAPartlyOpenRowRecordsOnlyTheClosedTiles) {
    Start(0);
    AnswerGrid& row = Row(2);
    EXPECT_TRUE(row.letterList[3]->isOpen());  // the blank of "SAN MARINO"
    EXPECT_EQ(row.RemainingLetter(), 9);
    row.UnlockRandomLetter();
    EXPECT_EQ(row.RemainingLetter(), 8);
    std::vector<int>& recorded = scene_.Progress().UnlockedLettersIndexList;
    EXPECT_EQ(recorded.size(), 1u);

    row.RevealAnswer();
    EXPECT_EQ(recorded.size(), 9u);
    EXPECT_EQ(scene_.RowShown(2), "SAN MARINO");
    // The wave: tile k pops from scale 0 after 0.1 * (k + 1) s, to 2.5 and back, one second.
    scene_.Run(0.15);
    EXPECT_GT(row.letterList[0]->view().localScale.x, 0);
    EXPECT_EQ(row.letterList[2]->view().localScale.x, 0);
    scene_.Run(2.0);
    for (const Letter* letter : row.letterList) {
        EXPECT_EQ(letter->view().localScale, (Vec3{1, 1, 1}));
    }
}

TEST_F(AnswerGridTest, AnInstantRevealShowsTheLetterAtFullSizeWithABurst) {
    Start(0);
    Letter& letter = *Row(3).letterList[1];
    letter.ShowLetter(51, false);
    EXPECT_EQ(letter.GetLetter(), "E");
    EXPECT_EQ(letter.view().localScale.x, 1);
    View* burst = letter.view().FindChild("particleBurst");
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->activeInHierarchy());
    scene_.Run(0.45);
    EXPECT_NE(letter.view().FindChild("particleBurst"), nullptr);
    scene_.Run(0.1);
    EXPECT_EQ(letter.view().FindChild("particleBurst"), nullptr);
}

}  // namespace
}  // namespace topten
