// Answer rows: tile fonts and spacing, blanks, the reveal wave and the instant reveal.
#include <gtest/gtest.h>

#include <string>

#include "PlayScene.h"
#include "data/GameDataManager.h"
#include "data/PlayerRecord.h"
#include "gameplay/AnswerGrid.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/Letter.h"
#include "scene/SceneLook.h"

namespace topten {
namespace {

const std::string k23(23, 'A');
const std::string k24(24, 'B');
const std::string k36(36, 'W');

class AnswerGridTest : public testing::Test {
  protected:
    void Start(int languageIndex) {
        scene_.WriteQuestions(
            UniformQuestions(1, 1, {k23, k24, "SAN MARINO", "PERU", k36, "MIMI"}));
        scene_.Start();
        GameDataManager::SetCurrentLanguageIndex(languageIndex);
        scene_.Play(0, 0, 0);
    }
    AnswerGrid& Row(int i) { return *scene_.gameplay().answersList[i]; }
    int FontOf(int row) { return Row(row).letterList.front()->myText->fontSize; }
    float SpacingOf(int row) { return Row(row).answerLayout->layout->spacing; }

    PlayScene scene_;
};

TEST_F(AnswerGridTest, TilesSpreadOverTheRowAndShrinkOnlyPastTheTightestSpacing) {
    struct Case {
        int language;
        const char* font;
    };
    // The layout's units (font 12 or 11, spacing -1.8 or -4.9) at four pixels each are where
    // the tiles start and how tight they may pack before the font shrinks.
    for (const Case& c : {Case{0, "NotoSans-Regular"}, Case{3, "NotoSansDisplay-Bold"}}) {
        SCOPED_TRACE(c.language);
        Start(c.language);
        scene_.Run(0.1);  // laid out
        EXPECT_EQ(FontOf(3), 48);
        EXPECT_GT(SpacingOf(3), -7.2f);  // "PERU" has room to spare
        EXPECT_LE(FontOf(0), 48);
        EXPECT_GE(SpacingOf(0), -7.2f);
        EXPECT_LE(FontOf(1), 44);
        EXPECT_GE(SpacingOf(1), -19.6f);
        EXPECT_LT(FontOf(4), 44);         // 36 wide letters shrink, at the tightest spacing
        EXPECT_LT(SpacingOf(4), -18.0f);  // within a pixel of font of the tight end
        for (int row : {0, 1, 4}) {
            const Rect room = ScreenRect(*Row(row).answerLayout);
            const std::vector<Letter*>& tiles = Row(row).letterList;
            const float blank = 0.6f * static_cast<float>(FontOf(row));  // the estimated "_"
            for (std::size_t k = 0; k < tiles.size(); ++k) {
                const Rect tile = ScreenRect(tiles[k]->view());
                EXPECT_GE(tile.x, room.x - 0.01f) << row << " " << k;
                EXPECT_LE(tile.x + tile.width, room.x + room.width + 0.01f) << row << " " << k;
                if (k > 0) {  // closed tiles stay countable
                    const Rect before = ScreenRect(tiles[k - 1]->view());
                    EXPECT_GT(tile.x + tile.width / 2 - (before.x + before.width / 2),
                              blank * 1.1f);
                }
            }
            for (const Letter* letter : tiles) {
                EXPECT_EQ(letter->myText->font, c.font);
            }
        }
        // Tiles advance by their letter's width.
        EXPECT_GT(Row(5).letterList[0]->view().size.x, Row(5).letterList[1]->view().size.x);
        EXPECT_TRUE(Row(0).answerLayout->layout->enabled);
        scene_.Run(2.05);  // then the tiles stay where they were laid out
        EXPECT_FALSE(Row(0).answerLayout->layout->enabled);
    }
}

// Every letter, closed or open, sits on its own face that stands out from the row; the faces
// stay apart at the tightest packing, and the gap between two words has none.
TEST_F(AnswerGridTest, EveryLetterHasAFaceOfItsOwnAndWordGapsHaveNone) {
    Start(0);
    scene_.Run(0.1);
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        const Color rowFace = Row(row).view().image->color;
        const std::vector<Letter*>& tiles = Row(row).letterList;
        for (std::size_t k = 0; k < tiles.size(); ++k) {
            const View& tile = tiles[k]->view();
            if (Row(row).answer[k] == ' ') {
                EXPECT_FALSE(tile.image) << k;
                continue;
            }
            ASSERT_TRUE(tile.image) << k;
            EXPECT_GE(look::ContrastRatio(tile.image->color, rowFace), 3.0f);
            const Rect face = FaceRect(tile);
            EXPECT_GE(face.width, 0.6f * static_cast<float>(FontOf(row))) << k;  // holds its "_"
            if (k > 0 && tiles[k - 1]->view().image) {
                const Rect before = FaceRect(tiles[k - 1]->view());
                EXPECT_GT(face.x - (before.x + before.width), 1.0f) << k;
            }
        }
    }
    EXPECT_EQ(Row(2).letterList[3]->GetLetter(), " ");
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
