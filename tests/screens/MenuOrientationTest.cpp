// Menus and pop-ups on a screen on its side: the game selection's packs and page arrows, the
// store's card and every pop-up use the width and height a phone or tablet lying on its side
// gives them, stay a fingertip's size (48 dp at the device's density) and never overlap or leave
// their panel; portrait keeps its built layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "RectRelations.h"
#include "ScreenScene.h"
#include "localisation/LanguageManager.h"
#include "screens/MessagePopUp.h"
#include "screens/ScreenManager.h"

namespace topten {
namespace {

// Opens the game selection, the store, the settings and the pop-ups on five screen shapes and
// checks the rectangles they are drawn in or pressed by. StartAt brings a new scene to the home
// screen in a given shape; a test then opens its menu, lets time run so that movement settles, and
// measures. Sizes in dp are multiplied by the shape's density, and the landscape flag doubles as
// the expected answer to layout questions such as whether two rows share a line. The pop-up tests
// share one table, whose entries hold the steps that open each pop-up.
struct Shape {
    int width, height;
    float density;
    bool landscape;
};

// The densities make the same 48 dp differ in pixels: 48 at density 1, 96 on the 2048x1536 tablet
// and 126 on the 2340x1080 phone.
const Shape kShapes[] = {{915, 412, 1, true},
                         {844, 390, 1, true},
                         {2340, 1080, 2.625f, true},
                         {2048, 1536, 2, true},
                         {412, 915, 1, false}};

// In the coordinates of ScreenRect: the origin is top-left and y grows downwards, so a view with y
// at or past the height is below the screen.
Rect ScreenOf(const Shape& shape) {
    return {0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
}

void StartAt(ScreenScene& scene, const Shape& shape) {
    // Size and density go in before Start, so that the scene is built for this shape and not
    // turned into it later.
    scene.screenWidth = shape.width;
    scene.screenHeight = shape.height;
    scene.density = shape.density;
    scene.Start();
    scene.Load(NumberedQuestions(1, 20), 0, 0, 0);
    scene.ToHome();
}

std::string Name(const Shape& shape) {
    return std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

TEST(MenuOrientationTest, PacksStandInFiveColumnsAFingertipWideOnAScreenOnItsSide) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Name(shape));
        ScreenScene scene("game-selection");
        StartAt(scene, shape);
        ScreenManager::instance->ShowGameSelectScreen();
        scene.Run(0.5);
        const Rect screen = ScreenOf(shape);
        const Rect bar = ScreenRect(scene.Find("TopBar/bar"));
        const Rect badge = ScreenRect(scene.Find("page[0]/card/gameBadge"));
        const Rect controls = ScreenRect(scene.Find("GameSelectionScreen/pageControls"));
        const Rect card = ScreenRect(scene.Find("page[0]/card"));
        // The page arrows: under the card upright, beside it on its side, a fingertip either way.
        for (const char* name : {"prevPageBtn", "nextPageBtn"}) {
            SCOPED_TRACE(name);
            // The hit area is measured here, not the drawn arrow, as it is what a finger has to
            // find.
            const Rect arrow = HitRect(scene.Find(name));
            EXPECT_GE(arrow.width, 48 * shape.density);
            EXPECT_GE(arrow.height, 48 * shape.density);
            EXPECT_TRUE(Inside(arrow, screen));
            EXPECT_FALSE(Overlap(arrow, card));
            EXPECT_FALSE(Overlap(arrow, bar));
            // Beside means wholly to the left or wholly to the right of the card. Together with
            // the check for lying under it, this pins the arrows to one place per orientation.
            const bool beside = arrow.x + arrow.width <= card.x || arrow.x >= card.x + card.width;
            EXPECT_EQ(beside, shape.landscape);
            EXPECT_EQ(arrow.y >= card.y + card.height, !shape.landscape) << "under the card";
            EXPECT_TRUE(scene.Tappable(name));
        }
        std::vector<Rect> packs;
        for (int k = 0; k < 20; ++k) {
            SCOPED_TRACE(k);
            const Rect pack =
                ScreenRect(scene.Find("packGroups[0]/packBtn[" + std::to_string(k) + "]"));
            EXPECT_GE(pack.height, 48 * shape.density);
            EXPECT_GE(pack.width, 48 * shape.density);
            EXPECT_TRUE(Inside(pack, screen));
            for (const Rect& other : {bar, badge, controls}) {
                EXPECT_FALSE(Overlap(pack, other));
            }
            // Comparing with the packs placed so far covers all 190 pairs of the 20 without
            // testing a pair twice.
            for (const Rect& earlier : packs) {
                EXPECT_FALSE(Overlap(pack, earlier));
            }
            packs.push_back(pack);
        }
        // The sixth pack starts the second row in landscape, the fifth in portrait.
        EXPECT_EQ(packs[4].y == packs[0].y, shape.landscape);
        EXPECT_TRUE(scene.Tap("packGroups[0]/packBtn[0]")) << "a pack takes its tap";
        EXPECT_EQ(ScreenManager::instance->ActiveScreenIndex(),
                  static_cast<int>(ScreenManager::ScreenID::LevelSelectScreen));
    }
}

TEST(MenuOrientationTest, TheStoreCardGrowsToTheHeightOnAScreenOnItsSide) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Name(shape));
        ScreenScene scene("store");
        StartAt(scene, shape);
        ScreenManager::instance->ShowStoreScreen();
        scene.Run(0.5);
        const Rect screen = ScreenOf(shape);
        const Rect bar = ScreenRect(scene.Find("TopBar/bar"));
        const Rect card = ScreenRect(scene.Find("StoreScreen/card"));
        const Rect button = ScreenRect(scene.Find("StoreScreen/timerBtn"));
        EXPECT_TRUE(Inside(card, screen));
        EXPECT_FALSE(Overlap(card, bar));
        // The button has to lie within the card as well as be large enough, so a card that grows
        // without its content, or the reverse, fails.
        EXPECT_TRUE(Inside(button, card));
        EXPECT_GE(button.height, 48 * shape.density);
        // Asked in landscape only: on the 412-pixel-tall phone the card must be taller than 288
        // pixels.
        if (shape.landscape) {
            EXPECT_GT(card.height, 0.7f * static_cast<float>(shape.height)) << "uses the height";
        }
    }
}

TEST(MenuOrientationTest, SettingsRowsStandInTwoColumnsAFingertipTallOnAScreenOnItsSide) {
    // Listed in layout order, which the column check at the end relies on: index 4 must be the row
    // that heads the second column.
    const char* rows[] = {"musicRow",        "soundRow",          "languageRow",
                          "howToPlayBtn",    "reduceMotionRow",   "textSizeRow",
                          "saveProgressBtn", "restoreProgressBtn"};
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Name(shape));
        ScreenScene scene("settings");
        StartAt(scene, shape);
        ScreenManager::instance->ShowSettingScreen();
        scene.Run(0.5);
        const Rect screen = ScreenOf(shape);
        const Rect bar = ScreenRect(scene.Find("TopBar/bar"));
        const Rect card = ScreenRect(scene.Find("SettingScreen/card"));
        EXPECT_TRUE(Inside(card, screen));
        EXPECT_FALSE(Overlap(card, bar));
        std::vector<Rect> placed;
        for (const char* name : rows) {
            SCOPED_TRACE(name);
            const Rect row = ScreenRect(scene.Find(std::string("SettingScreen/card/") + name));
            EXPECT_GE(row.height, 48 * shape.density);
            EXPECT_TRUE(Inside(row, card));
            for (const Rect& earlier : placed) {
                EXPECT_FALSE(Overlap(row, earlier));
            }
            placed.push_back(row);
        }
        // The fifth row heads the second column on a screen on its side, follows the fourth
        // upright.
        EXPECT_EQ(placed[4].y == placed[0].y, shape.landscape);
    }
}

// The pop-ups, each opened as a player opens it (or shown, where only a reply would show it),
// with its panel.
struct PopUp {
    // Also the key by which the test of long lists looks up its entry, so renaming one here means
    // renaming it there.
    const char* name;
    const char* panel;
    // Called on a scene resting on the home screen; the caller then runs the scene on before it
    // measures.
    std::function<void(ScreenScene&)> open;
    // Null where the pop-up has no text to hold to that size; the check is then skipped.
    const char* body = nullptr;  // a text read as body text: 14 dp or more
};

// Returns void because ASSERT_TRUE needs it. A failed tap leaves this helper but not the calling
// test, which goes on to its own checks of the panel.
void FromSettings(ScreenScene& scene, const char* button) {
    ScreenManager::instance->ShowSettingScreen();
    scene.Run(0.5);
    ASSERT_TRUE(scene.Tap(button));
}

// Switches the view on directly, so the panel is measured with whatever content it holds at that
// moment.
void ShowPopUp(ScreenScene& scene, const char* name) {
    scene.Find(name).SetActive(true);
}

const PopUp kPopUps[] = {
    {"how to play", "helpPanel", [](ScreenScene& s) { FromSettings(s, "howToPlayBtn"); },
     "howToPlayMsgText"},
    {"languages", "languagePanel",
     [](ScreenScene&) { LanguageManager::instance->OpenLanguageSwtichPopUp(); }},
    {"daily reward loading", "rewardLoadingPopUp/panel",
     [](ScreenScene& s) { ShowPopUp(s, "rewardLoadingPopUp"); }},
    {"daily reward offer", "rewardPopUpForMore/panel",
     [](ScreenScene& s) { ShowPopUp(s, "rewardPopUpForMore"); }},
    {"daily reward collected", "rewardCollectedFinal/panel",
     [](ScreenScene& s) { ShowPopUp(s, "rewardCollectedFinal"); }},
    {"save progress, what went wrong", "AccountPopUp/panel",
     [](ScreenScene& s) {
         // Two presses: the first opens the pop-up, the second confirms in it, so the panel is
         // measured as it stands after the confirmation and not as first opened.
         FromSettings(s, "saveProgressBtn");
         s.Run(0.5);
         ASSERT_TRUE(s.Tap("accountConfirmBtn"));
     }},
    {"restore progress", "AccountPopUp/panel",
     [](ScreenScene& s) { FromSettings(s, "restoreProgressBtn"); }},
    {"keep which progress", "KeepProgressPopUp/panel",
     [](ScreenScene& s) { ShowPopUp(s, "KeepProgressPopUp"); }},
    {"passed level", "LevelReopenPopUp/card",
     [](ScreenScene& s) {
         // Loads again with the frontier at 3, which puts row 0 behind it; tapping such a passed
         // level opens the pop-up instead of the level.
         s.Load(NumberedQuestions(1, 20), 0, 0, 3);
         ScreenManager::instance->ShowLevelSelectionScreen();
         s.Run(0.5);
         ASSERT_TRUE(s.Tap("levelRows[0]"));
     }},
    {"level complete", "LevelCompleteScreen/card",
     [](ScreenScene& s) {
         // A level is opened first, so that the complete screen has one to report on; the two
         // seconds then let the screen come to rest.
         s.OpenLevel();
         ScreenManager::instance->ShowLevelCompleteScreen();
         s.Run(2);
     }},
};

// Every shown view below `view` that the player reads or presses.
void CollectContent(const View& view, std::vector<const View*>& content) {
    for (const View* child : view.Children()) {
        // A hidden child drops out with everything below it, so parts of a panel not on show are
        // not measured.
        if (child->activeSelf()) {
            if (child->text || child->button) {
                content.push_back(child);
            }
            // Goes on below buttons too, so a button and its label are both listed and both must
            // fit the panel.
            CollectContent(*child, content);
        }
    }
}

// Walks up the parents until the chain ends. A view counts as within itself, and a null view is
// within nothing.
bool Within(const View* view, const View* ancestor) {
    for (; view; view = view->parent()) {
        if (view == ancestor) {
            return true;
        }
    }
    return false;
}

TEST(MenuOrientationTest, PopUpsAreCentredAndGrownToTheHeightOnItsSide) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Name(shape));
        for (const PopUp& popUp : kPopUps) {
            SCOPED_TRACE(popUp.name);
            // One new scene per shape and pop-up, so nothing left open by the entry before covers
            // this one.
            ScreenScene scene("pop-ups");
            StartAt(scene, shape);
            popUp.open(scene);
            scene.Run(0.5);
            const View& panelView = scene.Find(popUp.panel);
            // The measurements below would mean little on a hidden panel, so a pop-up that did not
            // open ends the test here.
            ASSERT_TRUE(panelView.activeInHierarchy());
            const Rect panel = ScreenRect(panelView);
            const Rect screen = ScreenOf(shape);
            EXPECT_TRUE(Inside(panel, screen));
            EXPECT_NEAR(panel.x + panel.width / 2, screen.width / 2, 1) << "centred";
            if (shape.landscape) {
                // Centred on what its parent covers of the screen (below the bar, for some).
                const Rect room = ScreenRect(*panelView.parent());
                // The parent may reach past the screen, so its extent is cut to the visible part.
                // A parent from y 60 to 500 on a 412-pixel-tall screen gives 60 to 412, and the
                // panel's middle is expected at 236.
                const float top = std::max(room.y, 0.0f);
                const float bottom = std::min(room.y + room.height, screen.height);
                EXPECT_NEAR(panel.y + panel.height / 2, (top + bottom) / 2, 1);
                EXPECT_GE(panel.height, 0.4f * screen.height) << "grown to use the height";
            } else {
                // Upright the panel must carry no scaling at all, which also catches growth left
                // over from the landscape layout.
                EXPECT_EQ(panelView.localScale.x, 1) << "as built";
            }
            if (popUp.body) {
                const View& body = scene.Find(popUp.body);
                // Drawn height divided by height in the view's own units gives the scale with all
                // parents' scaling included. A body 300 units tall drawn 150 pixels tall has 0.5
                // pixels a unit, so a font size of 28 comes out at 14 pixels, just enough at
                // density 1.
                const float pixelsPerUnit = ScreenRect(body).height / LocalExtent(body).y;
                EXPECT_GE(static_cast<float>(body.text->fontSize) * pixelsPerUnit,
                          14 * shape.density);
            }
            // Nothing cut off, no two controls on each other.
            std::vector<const View*> content;
            CollectContent(panelView, content);
            for (const View* item : content) {
                SCOPED_TRACE(item->Path());
                const Rect rect = ScreenRect(*item);
                EXPECT_TRUE(Inside(rect, panel));
                for (const View* other : content) {
                    // Two buttons may cover each other only when one is nested in the other. Texts
                    // are left out, since a label rightly lies on its button.
                    if (item->button && other->button && item != other && !Within(item, other) &&
                        !Within(other, item)) {
                        EXPECT_FALSE(Overlap(rect, ScreenRect(*other))) << other->Path();
                    }
                }
            }
        }
    }
}

// The one-line notice slides in at the foot as tall as the top bar is, and back out of sight.
TEST(MenuOrientationTest, TheMessageBannerGrowsWithTheTopBarOnItsSide) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Name(shape));
        ScreenScene scene("banner");
        StartAt(scene, shape);
        ScreenManager::instance->ShowLevelSelectionScreen();
        scene.Run(0.5);
        MessagePopUp::instance->ShowMessage("Data not available");
        // Long enough for the banner to have slid in; the three seconds further down cover its
        // stay and the way back.
        scene.Run(0.6);
        const Rect screen = ScreenOf(shape);
        const Rect banner = ScreenRect(scene.Find("MessagePopUp"));
        const Rect bar = ScreenRect(scene.Find("TopBar/bar"));
        EXPECT_TRUE(Inside(banner, screen));
        EXPECT_GE(banner.height, 0.9f * bar.height);
        scene.Run(3);
        // The top edge is at or below the screen's foot, so not even a strip of the banner remains
        // in view.
        EXPECT_GE(ScreenRect(scene.Find("MessagePopUp")).y, screen.height) << "out of sight";
    }
}

TEST(MenuOrientationTest, LongListsOfPopUpsStandInTwoColumnsOnItsSide) {
    struct List {
        const char* popUp;
        // Find gets this with "[i]" added, so "languagePanel/option" becomes
        // "languagePanel/option[0]" and so on.
        std::string row;  // the panel and the rows' name, without the index
        // The second number is the index that starts the second half: 6 of 12 languages, 5 of 10
        // answers.
        int rows, secondColumn;
        float drawnDp;  // a row's height at least
    };
    // A language is pressed (its hit area reaches 48 dp); an answer is only read.
    const List lists[] = {{"languages", "languagePanel/option", 12, 6, 34},
                          {"passed level", "LevelReopenPopUp/card/answerLine", 10, 5, 30}};
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Name(shape));
        for (const List& list : lists) {
            SCOPED_TRACE(list.popUp);
            ScreenScene scene("pop-up-lists");
            StartAt(scene, shape);
            // Reuses the opening steps from the table. The names are compared as std::string,
            // because comparing the char pointers would compare addresses and not text.
            const auto popUp =
                std::find_if(std::begin(kPopUps), std::end(kPopUps),
                             [&list](const PopUp& p) { return std::string(p.name) == list.popUp; });
            // Has to come before popUp is dereferenced: a name that is not in the table yields the
            // end iterator.
            ASSERT_NE(popUp, std::end(kPopUps));
            popUp->open(scene);
            scene.Run(0.5);
            const Rect panel = ScreenRect(scene.Find(popUp->panel));
            std::vector<Rect> rows;
            for (int i = 0; i < list.rows; ++i) {
                SCOPED_TRACE(i);
                const Rect row = ScreenRect(scene.Find(list.row + "[" + std::to_string(i) + "]"));
                EXPECT_GE(row.height, list.drawnDp * shape.density);
                EXPECT_TRUE(Inside(row, panel));
                for (const Rect& earlier : rows) {
                    EXPECT_FALSE(Overlap(row, earlier));
                }
                rows.push_back(row);
            }
            // The first of the second half heads the second column on a screen on its side.
            EXPECT_EQ(rows[static_cast<std::size_t>(list.secondColumn)].y == rows[0].y,
                      shape.landscape);
        }
    }
}

}  // namespace
}  // namespace topten
