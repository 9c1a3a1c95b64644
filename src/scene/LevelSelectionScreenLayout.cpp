// LevelSelectionScreenLayout: rows share the height below the headings, so taller screens get
// taller rows; in landscape they stand in two columns (LevelListOrientation). A row reads passed
// (tick and play), current (orange with play) or locked (faded, padlock). The passed-level pop-up
// is modal: it dims and blocks the whole screen; on a screen on its side its answers stand in two
// columns.
#include "scene/LevelSelectionScreenLayout.h"

#include <string>

#include "scene/CanvasScaler.h"
#include "scene/LandscapePanel.h"
#include "scene/LevelListOrientation.h"
#include "scene/SceneLook.h"
#include "scene/TwoColumnRows.h"
#include "screens/LevelSelectionScreen.h"
#include "screens/LevelUi.h"

namespace topten {

namespace {

constexpr int kRows = 10;
constexpr int kAnswerLabels = 10;
// The list's distances from the screen's top and bottom. The headings end at 250 + 64 = 314, so a
// top of 330 leaves 16 below them.
constexpr float kListTop = 330, kListBottom = 30;
constexpr float kSign = 92;

std::string Indexed(const char* name, int i) {
    return std::string(name) + "[" + std::to_string(i) + "]";
}

// The x is measured from the row's right edge to the sign's centre, so it is negative for a sign
// inside the row. At 92 wide, the sign at -66 covers 20 to 112 from that edge and the one at -170
// covers 124 to 216, which leaves 12 between them.
View& AddRightSign(View& row, const char* name, Color color, Icon::Shape shape, float x) {
    View& sign = row.AddChild(name);
    sign.anchorMin = sign.anchorMax = {1, 0.5f};
    sign.localPosition = {x, 0, 0};
    sign.size = {kSign, kSign};
    Paint(sign, color, kSign / 2);
    AddIcon(sign, std::string(name) + "Icon", shape, look::kWhite, kSign * 0.55f);
    return sign;
}

// Builds the signs of every state at once and chooses none: the orange fill, tick, play sign and
// padlock are all left active here. The index starts at 0 and is what a click passes on, while the
// number shown is one higher.
void BuildRow(View& list, int i, LevelSelectionScreen& screen) {
    // Rows are placed as fractions of the list's height, counted from its foot: row 0 takes 0.9 to
    // 1 and row 9 takes 0 to 0.1. The cast keeps the division from being a whole-number one, which
    // would give 0 for the first nine rows.
    const float top = 1 - static_cast<float>(i) / kRows;
    const float bottom = 1 - static_cast<float>(i + 1) / kRows;
    View& row = list.AddChild(Indexed("levelRows", i));
    row.anchorMin = {0, bottom};
    row.anchorMax = {1, top};
    // Between spread anchors a size is added to the anchored span, so the row is inset by 20 at
    // each side and 9 above and below, which puts 18 between neighbours. LevelListOrientation
    // later changes the anchors alone, so this inset also holds in landscape.
    row.size = {-40, -18};
    Paint(row, look::kPanel, look::kRowRadius, true);
    row.button.emplace();
    row.button->onClick = [&screen, i] { screen.PlaySelectedLevel(i); };
    row.AddBehaviour<PressFeedback>();
    row.AddBehaviour<LevelUi>();

    // Added before the number, question and signs, so that the fill lies behind them.
    View& current = AddStretched(row, "currentLevel");
    Paint(current, look::kAccent, look::kRowRadius);

    View& badge = row.AddChild("levelNumber");
    badge.anchorMin = badge.anchorMax = {0, 0.5f};
    badge.localPosition = {70, 0, 0};
    badge.size = {88, 88};
    Paint(badge, look::kBackground, 44);
    TextLabel& number = Write(AddStretched(badge, "levelNumberText"), std::to_string(i + 1),
                              look::kDisplay, 44, look::kCoin);
    number.bold = true;
    number.margin = 14;

    View& question = AddStretched(row, "questionText");
    // The badge is centred at 70 and 88 wide, so it ends at 114 and the text starts 16 after it.
    // On the right, 230 clears the tick, which reaches 216 inwards.
    KeepLabelBetween(question, 130, 230);  // between the number and the signs
    Write(question, "", look::kBold, look::kBodySize - 2, look::kInk, TextLabel::Align::Left);

    AddRightSign(row, "passedImage", look::kGo, Icon::Shape::Tick, -170);
    AddRightSign(row, "playBtnImage", look::kGo, Icon::Shape::Play, -66);
    // The padlock stands at the same place as the play sign, so a row can show only one of the two
    // legibly.
    View& locked = AddIcon(row, "lockedImage", Icon::Shape::Lock, look::kInk, 64);
    locked.anchorMin = locked.anchorMax = {1, 0.5f};
    locked.localPosition = {-66, 0, 0};
    screen.levelRows.push_back(&row);
}

// Fills the screen's answersText in rank order, so entry k is the label beside the number k + 1.
// The texts stay empty here, as the same ten lines serve whichever passed level is opened.
void BuildPopUp(View& screenView, LevelSelectionScreen& screen) {
    View& popUp = AddStretched(screenView, "LevelReopenPopUp");
    AddModalShade(popUp, "shade");
    View& card = AddAt(popUp, "card", {0.5f, 0.5f}, {0, 0}, {940, 1360});
    Paint(card, look::kPanel, look::kCardRadius, true);
    card.AddBehaviour<LandscapePanel>();
    // On a screen on its side the answers stand in two columns, so the card scales up further.
    TwoColumnRows& columns = popUp.AddBehaviour<TwoColumnRows>();
    columns.card = &card;
    View& tick = AddTopAnchored(card, "passedBadge", 40, {96, 96});
    Paint(tick, look::kGo, 48);
    AddIcon(tick, "passedBadgeIcon", Icon::Shape::Tick, look::kWhite, 54);
    View& question = AddTopAnchored(card, "questionText", 150, {820, 170});
    Write(question, "", look::kBold, 46, look::kInk);
    screen.questionText = &question;
    for (int k = 0; k < kAnswerLabels; ++k) {
        // Lines of 84 at a pitch of 96 leave 12 between them. The tenth starts at 340 + 96 * 9 =
        // 1204 and ends at 1288, within the card's 1360.
        View& line = AddTopAnchored(card, Indexed("answerLine", k),
                                    340 + 96 * static_cast<float>(k), {820, 84});
        Paint(line, look::kRow, look::kRowRadius);
        View& rank = line.AddChild("rank");
        rank.anchorMin = rank.anchorMax = {0, 0.5f};
        rank.localPosition = {44, 0, 0};
        rank.size = {60, 84};
        Write(rank, std::to_string(k + 1), look::kBold, look::kCaptionSize, look::kAccentText);
        // The inset of 120 is 60 a side, and the shift of 30 makes it 90 on the left and 30 on the
        // right. The rank, centred at 44 and 60 wide, ends at 74, so the two don't touch.
        View& answer = AddStretched(line, Indexed("answersText", k), {120, 0});
        answer.localPosition = {30, 0, 0};
        Write(answer, "", look::kBold, 40, look::kInk, TextLabel::Align::Left);
        screen.answersText.push_back(&answer);
        columns.rows.push_back(&line);
    }
    // The captured reference names the view itself and not a local copy, so the handler still
    // works after this function has returned.
    View& close = AddIconButton(card, "closePopUpBtn", Icon::Shape::Close, look::kStop, 96,
                                [&popUp] { popUp.SetActive(false); });
    close.anchorMin = close.anchorMax = {1, 1};
    close.localPosition = {-76, -76, 0};
    popUp.SetActive(false);
    screen.LevelReopenPopUp = &popUp;
}

}  // namespace

LevelSelectionScreen& BuildLevelSelectionScreen(View& parent) {
    View& screenView = AddStretched(parent, "LevelSelectionScreen");
    View& column = screenView.AddChild("column");
    // Fitted at once because the list's first Fit below reads the column's width for the portrait
    // layout.
    column.AddBehaviour<CenterColumn>().Fit();
    LevelSelectionScreen& screen = screenView.AddBehaviour<LevelSelectionScreen>();
    screen.screenId = ScreenManager::ScreenID::LevelSelectScreen;

    View& game = AddTopAnchored(column, "gameNumberText", 160, {900, 90});
    Write(game, "", look::kDisplay, look::kHeadingSize, look::kCoin).bold = true;
    screen.gameNumberText = &game;
    View& pack = AddTopAnchored(column, "packNumberText", 250, {900, 64});
    Write(pack, "", look::kBold, look::kBodySize, look::kWhite);
    screen.packNumberText = &pack;

    // On the screen itself, not in the column: in landscape it grows wider than the column, and
    // taps reach only what lies inside its parent.
    View& list = AddBand(screenView, "levelList", kListTop, kListBottom);
    for (int i = 0; i < kRows; ++i) {
        BuildRow(list, i, screen);
    }
    LevelListOrientation& orientation = list.AddBehaviour<LevelListOrientation>();
    // This is a copy of the screen's list, so it has to be taken after the loop; a row added to
    // the screen later would not be laid out.
    orientation.rows = screen.levelRows;
    orientation.bandTop = kListTop;
    orientation.bandBottom = kListBottom;
    orientation.column = &column;
    // Listed from top to bottom, since in landscape each grown heading is placed under the one
    // before it.
    orientation.headings = {&game, &pack};
    orientation.Fit();
    // Built after the list, so the pop-up and its shade lie over the rows.
    BuildPopUp(screenView, screen);
    screenView.SetActive(false);
    return screen;
}

}  // namespace topten
