// SettingScreenLayout: a card of rows - music, sound, language, how to play, reduce motion, text
// size, the account's two, and in a desktop window a last one quitting - each a symbol, a label
// and its control; on a screen on its side they stand in two columns (TwoColumnRows). The
// language button opens the language pop-up (LanguagePopUpLayout).
#include "scene/SettingScreenLayout.h"

#include <string>

#include "gameplay/GamePlayManager.h"
#include "localisation/LanguageManager.h"
#include "platform/Engine.h"
#include "scene/CanvasScaler.h"
#include "scene/CardOrientation.h"
#include "scene/LanguagePopUpLayout.h"
#include "scene/LocalisedLabel.h"
#include "scene/SceneLook.h"
#include "scene/TwoColumnRows.h"
#include "screens/AccessibilitySettings.h"
#include "screens/AccountSettings.h"
#include "screens/MusicButtonScript.h"
#include "screens/SettingScreen.h"

namespace topten {

namespace {

constexpr float kRowHeight = 150, kRowsTop = 190;
constexpr float kCardTop = 80;
// Two columns of rows make a wide card: the width, not a fixed bound, keeps it from crowding.
constexpr float kLargestLandscapeScale = 2.4f;
constexpr Vec2 kTrack{170, 90};
constexpr float kKnob = 72, kKnobOnX = 40;
constexpr int kAccountRow = 6;
// What a row's label leaves free at the row's right: for an arrow, a switch or a pill button
// (their left edges and a gap), so larger text stops short of them.
constexpr float kLabelLeft = 130;
constexpr float kBesideArrow = 170, kBesideSwitch = 225, kBesidePill = 365;

// A switch's track is green while its knob sits on the on side.
class SwitchTrackLook : public Behaviour {
  public:
    View* knob = nullptr;
    // The colour is derived from the knob's position on every update, so code that moves the knob
    // need not touch the track. An x of exactly 0 counts as off.
    void Update() override {
        if (knob && view().image) {
            view().image->color = knob->localPosition.x > 0 ? look::kGo : look::kMuted;
        }
    }
};

View& AddSettingRow(View& card, int index, const char* name, Icon::Shape shape) {
    View& row = AddTopAnchored(card, name, kRowsTop + kRowHeight * static_cast<float>(index),
                               {780, kRowHeight - 20});
    Paint(row, look::kRow, look::kRowRadius);
    AddEdge(row, look::kRowRadius);
    View& icon = AddIcon(row, std::string(name) + "Icon", shape, look::kAccentText, 70);
    icon.anchorMin = icon.anchorMax = {0, 0.5f};
    icon.localPosition = {70, 0, 0};
    return row;
}

// A whole row that is one button.
View& AddPressableRow(View& card, int index, const char* name, Icon::Shape shape,
                      std::function<void()> onClick) {
    View& row = AddSettingRow(card, index, name, shape);
    row.image->raycastTarget = true;
    row.button.emplace();
    row.button->onClick = std::move(onClick);
    row.AddBehaviour<PressFeedback>();
    return row;
}

View& AddRowLabel(View& row, const char* name, float right = kBesideArrow) {
    View& label = AddStretched(row, name);
    KeepLabelBetween(label, kLabelLeft, right);
    Write(label, "", look::kBold, look::kBodySize, look::kInk, TextLabel::Align::Left).minFontSize =
        look::kCaptionSize - 4;  // a long name shrinks before it wraps far
    return label;
}

// Returns the knob and not the track, because the switch script keeps the knob. The new switch is
// drawn in the on position.
View& AddSwitch(View& row, const char* trackName, const char* knobName,
                std::function<void()> onToggle) {
    View& track = row.AddChild(trackName);
    track.anchorMin = track.anchorMax = {1, 0.5f};
    track.localPosition = {-120, 0, 0};
    track.size = kTrack;
    // The track takes the hits and the knob, painted without them, lets a tap through to it. A
    // radius of half the height gives the track round ends.
    Paint(track, look::kGo, kTrack.y / 2, true);
    track.button.emplace();
    track.button->onClick = std::move(onToggle);
    View& knob = track.AddChild(knobName);
    knob.localPosition = {kKnobOnX, 0, 0};
    knob.size = {kKnob, kKnob};
    Paint(knob, look::kWhite, kKnob / 2);
    track.AddBehaviour<SwitchTrackLook>().knob = &knob;
    return knob;
}

// The language button shows the current language's flag and name (the language manager keeps
// them); it opens the language pop-up. Its drop-down, set once at start, picks through the same
// path as the pop-up's rows.
View& BuildLanguageButton(View& row, SettingScreen& screen, LanguageManager& languages) {
    View& languageBtn = row.AddChild("languageBtn");
    languageBtn.anchorMin = languageBtn.anchorMax = {1, 0.5f};
    languageBtn.localPosition = {-180, 0, 0};
    languageBtn.size = {330, 96};
    Paint(languageBtn, look::kBackground, 48, true);
    languageBtn.button.emplace();
    languageBtn.button->onClick = [&languages] { languages.OpenLanguageSwtichPopUp(); };
    languageBtn.AddBehaviour<PressFeedback>();
    languageBtn.dropdown.emplace();
    for (const char* name : kLanguageNativeNames) {
        languageBtn.dropdown->options.emplace_back(name);
    }
    languageBtn.dropdown->onValueChanged = [&languages](int index) {
        languages.OnLanguageBtnClick(index);
    };
    View& flag = AddAt(languageBtn, "langBtnFlag", {0, 0.5f}, {62, 0}, {66, 44});
    flag.flag.emplace();
    View& caption = AddStretched(languageBtn, "captionText");
    KeepLabelBetween(caption, 104, 24);  // right of the flag, clear of the pill's round end
    // The longest names ("Português", "Nederlands") shrink rather than break.
    Write(caption, "", look::kBold, look::kCaptionSize, look::kWhite).minFontSize =
        look::kCaptionSize - 4;
    languages.langBtnFlag = &flag;
    languages.langBtnText = &caption;
    screen.languageBtn = &languageBtn;
    return languageBtn;
}

// A pill showing the choice's value; pressing it moves to the next value.
View& AddChoiceButton(View& row, const char* name, std::function<void()> onClick) {
    View& choice =
        AddButton(row, name, look::kBackground, "", std::string(name) + "Text", std::move(onClick));
    choice.anchorMin = choice.anchorMax = {1, 0.5f};
    choice.localPosition = {-180, 0, 0};
    choice.size = {330, 96};
    choice.image->cornerRadius = 48;
    choice.ChildAt(0).text->fontSize = look::kCaptionSize;
    return choice;
}

void BuildAccessibilityRows(View& card, AccessibilitySettings& settings) {
    View& motion = AddSettingRow(card, 4, "reduceMotionRow", Icon::Shape::Play);
    settings.reduceMotionText = &AddRowLabel(motion, "reduceMotionText", kBesideSwitch);
    settings.reduceMotionKnob = &AddSwitch(motion, "reduceMotionSwitch", "reduceMotionBall",
                                           [&settings] { settings.ToggleReduceMotion(); });
    View& size = AddSettingRow(card, 5, "textSizeRow", Icon::Shape::Help);
    View& sample = *size.FindChild("textSizeRowIcon");  // letters of two sizes for a symbol
    sample.icon.reset();
    TextLabel& letters = Write(sample, "Aa", look::kDisplay, 44, look::kAccentText);
    letters.bold = true;
    letters.singleLine = true;
    settings.textSizeText = &AddRowLabel(size, "textSizeText", kBesidePill);
    View& choice = AddChoiceButton(size, "textSizeBtn", [&settings] { settings.ToggleTextSize(); });
    settings.textSizeValue = &choice.ChildAt(0);
}

// Progress saved to and restored from an e-mail account; the card grows by two rows for them.
void BuildAccountRows(View& card, AccountSettings& account) {
    card.size.y += 2 * kRowHeight;
    View& save = AddPressableRow(card, kAccountRow, "saveProgressBtn", Icon::Shape::Star,
                                 [&account] { account.OnFirstRow(); });
    account.firstRowText = &AddRowLabel(save, "saveProgressText");
    View& restore = AddPressableRow(card, kAccountRow + 1, "restoreProgressBtn", Icon::Shape::Back,
                                    [&account] { account.OnSecondRow(); });
    account.secondRowText = &AddRowLabel(restore, "restoreProgressText");
}

// The desktop window's way out, as desktop games have one; the card grows by a row for it.
void BuildQuitRow(View& card, SettingScreen& screen) {
    card.size.y += kRowHeight;
    View& quit =
        AddPressableRow(card, kAccountRow + 2, "quitBtn", Icon::Shape::Close,
                        [&engine = card.engine()] { engine.device().quitRequested = true; });
    screen.quitText = &AddRowLabel(quit, "quitText");
}

// On a screen on its side the rows stand in two columns and the card is scaled to the height.
void FitToTheScreensShape(View& screenView, View& column, View& card, float topBarHeight) {
    TwoColumnRows& rows = screenView.AddBehaviour<TwoColumnRows>();
    rows.card = &card;
    for (View* child : card.Children()) {
        if (child->name != "settingsTitleText") {
            rows.rows.push_back(child);
        }
    }
    CardOrientation& fit = screenView.AddBehaviour<CardOrientation>();
    fit.card = &card;
    fit.cardSize = card.size;
    fit.fromTop = kCardTop;
    fit.topBarHeight = topBarHeight;
    fit.column = column.GetBehaviour<CenterColumn>();
    fit.largestScale = kLargestLandscapeScale;
    rows.fit = &fit;
}

}  // namespace

SettingScreen& BuildSettingScreen(View& parent, float topBarHeight, GamePlayManager& gamePlay,
                                  LanguageManager& languages) {
    View& screenView = AddStretched(parent, "SettingScreen");
    View& column = AddOverlayColumn(screenView, topBarHeight);
    SettingScreen& screen = screenView.AddBehaviour<SettingScreen>();
    screen.screenId = ScreenManager::ScreenID::SettingScreen;
    MusicButtonScript& switches = screenView.AddBehaviour<MusicButtonScript>();

    View& card = AddTopAnchored(column, "card", kCardTop, {900, 1160});
    Paint(card, look::kPanel, look::kCardRadius, true);
    View& title = AddTopAnchored(card, "settingsTitleText", 50, {800, 100});
    Write(title, "", look::kDisplay, look::kHeadingSize, look::kInk).bold = true;
    screen.settingsTitleText = &title;

    View& music = AddSettingRow(card, 0, "musicRow", Icon::Shape::Music);
    screen.musicText = &AddRowLabel(music, "musicText", kBesideSwitch);
    switches.switchBall =
        &AddSwitch(music, "musicSwitch", "switchBall", [&switches] { switches.ToggleMusic(); });
    View& sound = AddSettingRow(card, 1, "soundRow", Icon::Shape::Sound);
    screen.soundText = &AddRowLabel(sound, "soundText", kBesideSwitch);
    switches.switchBallSound = &AddSwitch(sound, "soundSwitch", "switchBallSound",
                                          [&switches] { switches.ToggleSound(); });
    View& language = AddSettingRow(card, 2, "languageRow", Icon::Shape::Language);
    screen.languagesText = &AddRowLabel(language, "languagesText", kBesidePill);
    BuildLanguageButton(language, screen, languages);

    View& help = AddPressableRow(card, 3, "howToPlayBtn", Icon::Shape::Help,
                                 [&gamePlay] { gamePlay.ShowHowToPlayHelpPopUp(true); });
    screen.howToPlayText = &AddRowLabel(help, "howToPlayText");
    View& arrow = AddIcon(help, "howToPlayArrow", Icon::Shape::Next, look::kMuted, 50);
    arrow.anchorMin = arrow.anchorMax = {1, 0.5f};
    arrow.localPosition = {-70, 0, 0};
    BuildAccessibilityRows(card, screenView.AddBehaviour<AccessibilitySettings>());
    BuildAccountRows(card, screenView.AddBehaviour<AccountSettings>());
    if (parent.engine().device().offersQuit) {
        BuildQuitRow(card, screen);
    }
    FitToTheScreensShape(screenView, column, card, topBarHeight);
    screenView.SetActive(false);
    return screen;
}

}  // namespace topten
