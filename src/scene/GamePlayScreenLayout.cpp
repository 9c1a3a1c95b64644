// GamePlayScreenLayout: the gameplay screen, top to bottom; below the answer rows the input
// line, the power-ups and the keyboards (GamePlayBottomArea). The rows and the controls are two
// areas, side by side in landscape (GamePlayOrientation).
#include "scene/GamePlayScreenLayout.h"

#include <string>

#include "gameplay/AnswerGrid.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/WrongAnswerShake.h"
#include "platform/Behaviour.h"
#include "platform/View.h"
#include "scene/GamePlayBottomArea.h"
#include "scene/GamePlayOrientation.h"
#include "scene/KeyboardsLayout.h"
#include "scene/LandscapePanel.h"
#include "scene/PowerUpsLayout.h"
#include "scene/SceneLook.h"
#include "screens/GamePlayScreen.h"

namespace topten {

namespace {

constexpr int kRows = 10;
constexpr float kWidth = 1000;
constexpr float kQuestionTop = 160, kQuestionHeight = 190;
constexpr float kRowsTop = 370, kRowHeight = 76;
constexpr float kSubmitWidth = 250, kInputGap = 16;
constexpr float kInputWidth = 1080 - 2 * bottom::kSideMargin - kSubmitWidth - kInputGap;
constexpr Vec2 kTileSize{44, 72};
constexpr float kTileInsetY = 6, kTileRadius = 10;
constexpr float kRankRoom = 120;  // the rank number's side of the row, mirrored on the right

constexpr const char* kHowToPlay = "How To Play";
constexpr const char* kHowToPlayMsg =
    "- Players are given a survey prompt and must guess all answer \n- Users type out their "
    "answers \n -Each correct answer reveals letters from other list items(to help the player "
    "along!)\n- Players win when they have guessed all hidden answers\n- Move on to the next "
    "prompt and continue the fun for hours!";

constexpr Vec2 kHelpPanel{920, 1150}, kHelpMessage{820, 760};
// On a screen on its side: wider and shorter, the text in fewer, longer lines.
constexpr Vec2 kLandscapeHelpPanel{1300, 1000}, kLandscapeHelpMessage{1200, 620};

// The how-to-play panel on a screen on its side is wider than tall, and its text wider, so it
// scales further to the height (LandscapePanel, which follows) and its text reads larger: at
// 844 x 390 the portrait panel's text stood at 13 dp. Upright as built. When shown and every
// frame.
class LandscapeHelp : public Behaviour {
  public:
    View* message = nullptr;

    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

  private:
    void Fit() {
        if (!message) {
            return;
        }
        const View* popUp = view().parent();
        const Vec2 room = popUp ? LocalExtent(*popUp) : Vec2{};
        const bool landscape = room.x > room.y;
        view().size = landscape ? kLandscapeHelpPanel : kHelpPanel;
        message->size = landscape ? kLandscapeHelpMessage : kHelpMessage;
    }
};

// A light panel across the screen with a label filling it; the label is returned.
View& AddLabelledPanel(View& screen, const char* panelName, float top, float height,
                       const char* labelName, Vec2 inset) {
    View& panel = AddTopAnchored(screen, panelName, top, {kWidth, height});
    Paint(panel, look::kPanel, look::kCardRadius);
    return AddStretched(panel, labelName, inset);
}

void BuildQuestion(View& screen, GamePlayManager& manager) {
    View& question = AddLabelledPanel(screen, "questionPanel", kQuestionTop, kQuestionHeight,
                                      "questionText", {48, 24});
    // The longest question the content may hold still fits, in up to four lines.
    Write(question, "", look::kBold, 50, look::kInk).minFontSize = look::kCaptionSize - 4;
    manager.questionText = &question;
}

View& BuildTemplates(View& screen, GamePlayManager& manager) {
    View& tile = screen.AddChild("letterTemplate");
    tile.size = kTileSize;
    // A dark rounded face behind each letter, closed or open, so the row reads as tiles.
    Paint(tile, look::kInk, kTileRadius);
    tile.image->inset.y = kTileInsetY;
    Write(tile, "_", look::kLetters, 48, look::kWhite);
    tile.SetActive(false);

    View& burst = screen.AddChild("particleBurst");
    burst.size = {24, 24};
    burst.particles.emplace();
    burst.particles->count = 14;
    burst.particles->color = look::kCoin;
    burst.particles->lifetime = 0.5f;
    burst.particles->speed = 260;
    burst.SetActive(false);
    manager.particleBurstTemplate = &burst;
    return tile;
}

void BuildRows(View& screen, GamePlayManager& manager, const View& tileTemplate) {
    for (int i = 0; i < kRows; ++i) {
        // Row i's top lies i tenths down the room between kRowsTop and the lower part: 86 px
        // apart on the reference screen, further apart on a taller one.
        const float tenth = static_cast<float>(i) / kRows;
        const float lowerPart = bottom::kScreenHeight - bottom::kTop;
        View& row = AddTopAnchored(screen, "answersList[" + std::to_string(i) + "]",
                                   kRowsTop - tenth * (kRowsTop + lowerPart), {kWidth, kRowHeight});
        row.anchorMin.y = row.anchorMax.y = 1 - tenth;
        Paint(row, look::kRow, look::kRowRadius);
        View& rank = row.AddChild("rankText");
        rank.anchorMin = rank.anchorMax = {0, 0.5f};
        rank.localPosition = {kRankRoom / 4 + 5, 0, 0};  // clear of the row's rounded end
        rank.size = {kRankRoom / 2 - 10, kRowHeight};
        Write(rank, std::to_string(i + 1), look::kBold, look::kCaptionSize, look::kAccentText);

        View& layout = AddStretched(row, "answerLayout", {kRankRoom, 0});
        layout.layout.emplace();
        View& choice = AddStretched(row, "button");
        // A light wash, so the tiles and the rank still read through it.
        Paint(choice, Color{look::kAccent.r, look::kAccent.g, look::kAccent.b, 0.12f},
              look::kRowRadius, true);
        choice.button.emplace();
        choice.SetActive(false);

        AnswerGrid& grid = row.AddBehaviour<AnswerGrid>();
        grid.answerLayout = &layout;
        grid.letterTemplate = &tileTemplate;
        grid.button = &choice;
        choice.button->onClick = [&grid] { grid.OnButtonClick(); };
        grid.layoutScale = look::kLayoutUnitPixels;
        grid.tileRoom = kWidth - kRankRoom;
        manager.answersList.push_back(&grid);
    }
}

// The input line and the submit button beside it, one row under the answers.
void BuildInput(View& screen, GamePlayManager& manager) {
    const float left = -540 + bottom::kSideMargin;
    View& panel = screen.AddChild("inputPanel");
    bottom::PlaceFromBottom(panel, bottom::kInputTop, left + kInputWidth / 2);
    panel.size = {kInputWidth, bottom::kInputHeight};
    Paint(panel, look::kPanel, look::kRowRadius);
    View& input = AddStretched(panel, "newInputText", {40, 0});
    // A long input shrinks, then scrolls to keep its end and the caret in view.
    TextLabel& typed = Write(input, "|", look::kRegular, 56, look::kInk);
    typed.minFontSize = 36;
    typed.singleLine = true;
    manager.newInputText = &input;
    manager.wrongAnswerShake = &panel.AddBehaviour<WrongAnswerShake>();

    View& submit = AddButton(screen, "submitBtn", look::kGo, "SUBMIT", "submitText",
                             [&manager] { manager.SubmitAnswer(); });
    bottom::PlaceFromBottom(submit, bottom::kInputTop,
                            left + kInputWidth + kInputGap + kSubmitWidth / 2);
    submit.size = {kSubmitWidth, bottom::kInputHeight};
    submit.image->cornerRadius = bottom::kInputHeight / 2;
}

}  // namespace

void BuildHowToPlayPopUp(View& popUpLayer, GamePlayManager& manager) {
    View& popUp = AddStretched(popUpLayer, "HowToPlayHelpPopUp");
    Paint(popUp, look::kShade, 0, true);  // the shade keeps taps off the screen below
    View& panel = popUp.AddChild("helpPanel");
    panel.size = kHelpPanel;
    Paint(panel, look::kPanel, look::kCardRadius);
    LandscapeHelp& shape = panel.AddBehaviour<LandscapeHelp>();
    panel.AddBehaviour<LandscapePanel>();
    View& title = AddTopAnchored(panel, "howToPlayTextPopUp", 50, {820, 90});
    Write(title, kHowToPlay, look::kBold, 60, look::kInk);
    View& message = AddTopAnchored(panel, "howToPlayMsgText", 170, kHelpMessage);
    shape.message = &message;
    Write(message, kHowToPlayMsg, look::kRegular, look::kBodySize - 2, look::kInk,
          TextLabel::Align::Left);
    View& close = AddButton(panel, "closeBtn", look::kAccent, "OK", "okText",
                            [&manager] { manager.HideHowToPlayHelpPopUp(); });
    close.anchorMin = close.anchorMax = {0.5f, 0};
    close.pivot = {0.5f, 0};
    close.localPosition = {0, 60, 0};
    close.size = {360, 110};
    close.image->cornerRadius = 55;
    popUp.SetActive(false);
    manager.HowToPlayHelpPopUp = &popUp;
}

GamePlayScreen& BuildGamePlayScreen(View& parent, GamePlayManager& manager) {
    View& screen = AddStretched(parent, "GamePlayScreen");
    // The game's name sits in the top bar, left of the coin counter.
    View& title = AddTopAnchored(screen, "gameTitleText", 25, {380, 90});
    title.localPosition.x = -70;
    // Not in Comfortaa, whose Cyrillic п reads as n ("Топ" as "Ton"); long names shrink to fit.
    Write(title, "", look::kBold, 50, look::kCoin).minFontSize = look::kCaptionSize - 4;
    // Two areas that GamePlayOrientation places side by side when the screen lies on its side.
    View& questionArea = AddStretched(screen, "questionArea");
    BuildQuestion(questionArea, manager);
    const View& tileTemplate = BuildTemplates(questionArea, manager);
    BuildRows(questionArea, manager, tileTemplate);
    View& controlsArea = AddStretched(screen, "controlsArea");
    BuildInput(controlsArea, manager);
    BuildPowerUps(controlsArea, manager);
    const auto keyboards = BuildKeyboards(controlsArea, manager);
    BuildPower3Overlay(controlsArea, manager);
    GamePlayOrientation& orientation = screen.AddBehaviour<GamePlayOrientation>();
    orientation.questionArea = &questionArea;
    orientation.controlsArea = &controlsArea;
    orientation.title = &title;  // the top bar is joined when the scene has both
    orientation.Fit();
    GamePlayScreen& script = screen.AddBehaviour<GamePlayScreen>();
    script.keyboardList = keyboards;
    script.screenId = ScreenManager::ScreenID::GamePlayScreen;
    script.gameTitleText = &title;
    screen.SetActive(false);
    return script;
}

}  // namespace topten
