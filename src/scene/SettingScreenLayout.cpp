// SettingScreenLayout: a card of four rows, each a symbol, a label and its control. The language
// drop-down opens a modal list of the twelve languages, each named in its own language; picking
// one sets the drop-down (the language switch itself is the language manager's).
#include "scene/SettingScreenLayout.h"

#include <array>
#include <string>
#include <vector>

#include "gameplay/GamePlayManager.h"
#include "scene/LocalisedLabel.h"
#include "scene/SceneLook.h"
#include "screens/MusicButtonScript.h"
#include "screens/SettingScreen.h"

namespace topten {

namespace {

constexpr std::array<const char*, 12> kLanguageNames{
    "English", "Dansk",  "Français", "Deutsch",   "Русский",  "Español",
    "Svenska", "Türkçe", "Polski",   "Português", "Italiano", "Nederlands"};
constexpr float kRowHeight = 150, kRowsTop = 190;
constexpr Vec2 kTrack{170, 90};
constexpr float kKnob = 72, kKnobOnX = 40;

// A switch's track is green while its knob sits on the on side.
class SwitchTrackLook : public Behaviour {
  public:
    View* knob = nullptr;
    void Update() override {
        if (knob && view().image) {
            view().image->color = knob->localPosition.x > 0 ? look::kGo : look::kMuted;
        }
    }
};

// The drop-down's caption follows its value, and its list, which opens over the screen, marks
// the entry chosen.
class DropdownView : public Behaviour {
  public:
    View* caption = nullptr;
    View* list = nullptr;
    std::vector<View*> options;
    void Update() override {
        const Dropdown* dropdown = view().dropdown ? &*view().dropdown : nullptr;
        if (!dropdown) {
            return;
        }
        if (caption && caption->text && dropdown->value >= 0 &&
            dropdown->value < static_cast<int>(dropdown->options.size())) {
            caption->text->text = dropdown->options[static_cast<std::size_t>(dropdown->value)];
        }
        for (std::size_t i = 0; i < options.size(); ++i) {
            const bool chosen = static_cast<int>(i) == dropdown->value;
            options[i]->image->color = chosen ? look::kAccent : look::kRow;
            options[i]->ChildAt(0).text->color = chosen ? look::kWhite : look::kInk;
        }
    }
    void Choose(int value) {
        if (view().dropdown) {
            view().dropdown->value = value;
            if (view().dropdown->onValueChanged) {
                view().dropdown->onValueChanged(value);
            }
        }
        list->SetActive(false);
    }
};

View& AddSettingRow(View& card, int index, const char* name, Icon::Shape shape) {
    View& row = AddTopAnchored(card, name, kRowsTop + kRowHeight * static_cast<float>(index),
                               {780, kRowHeight - 20});
    Paint(row, look::kRow, 28);
    View& icon = AddIcon(row, std::string(name) + "Icon", shape, look::kAccent, 70);
    icon.anchorMin = icon.anchorMax = {0, 0.5f};
    icon.localPosition = {70, 0, 0};
    return row;
}

View& AddRowLabel(View& row, const char* name) {
    View& label = AddStretched(row, name, {300, 0});
    label.localPosition = {-20, 0, 0};
    Write(label, "", look::kBold, look::kBodySize, look::kInk, TextLabel::Align::Left);
    return label;
}

View& AddSwitch(View& row, const char* trackName, const char* knobName,
                std::function<void()> onToggle) {
    View& track = row.AddChild(trackName);
    track.anchorMin = track.anchorMax = {1, 0.5f};
    track.localPosition = {-120, 0, 0};
    track.size = kTrack;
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

void BuildLanguageList(View& screenView, DropdownView& dropdown) {
    View& list = AddStretched(screenView, "languageList");
    AddModalShade(list, "shade");
    View& panel = AddAt(list, "panel", {0.5f, 0.5f}, {0, 0}, {900, 960});
    Paint(panel, look::kPanel, look::kCardRadius, true);
    View& title = AddTopAnchored(panel, "languageListTitle", 40, {800, 90});
    Write(title, "", look::kDisplay, look::kHeadingSize, look::kInk).bold = true;
    title.AddBehaviour<LocalisedLabel>().field = &LanguageManager::languagesText;
    View& options = AddBand(panel, "options", 150, 20);
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
        const int index = static_cast<int>(i);
        View& option =
            AddButton(options, "option[" + std::to_string(i) + "]", look::kRow, kLanguageNames[i],
                      "optionText", [&dropdown, index] { dropdown.Choose(index); });
        option.anchorMin = option.anchorMax = {i % 2 == 0 ? 0.27f : 0.73f,
                                               1 - (static_cast<float>(i / 2) + 0.5f) / 6};
        option.size = {390, 104};
        option.image->cornerRadius = 26;
        option.ChildAt(0).text->color = look::kInk;
        dropdown.options.push_back(&option);
    }
    list.SetActive(false);
    dropdown.list = &list;
}

View& BuildLanguageDropdown(View& row, View& screenView, SettingScreen& screen) {
    View& languageBtn = row.AddChild("languageBtn");
    languageBtn.anchorMin = languageBtn.anchorMax = {1, 0.5f};
    languageBtn.localPosition = {-170, 0, 0};
    languageBtn.size = {300, 96};
    Paint(languageBtn, look::kBackground, 48, true);
    languageBtn.button.emplace();
    languageBtn.AddBehaviour<PressFeedback>();
    languageBtn.dropdown.emplace();
    for (const char* name : kLanguageNames) {
        languageBtn.dropdown->options.emplace_back(name);
    }
    View& caption = AddStretched(languageBtn, "captionText", {40, 0});
    Write(caption, "", look::kBold, 38, look::kWhite);
    DropdownView& dropdown = languageBtn.AddBehaviour<DropdownView>();
    dropdown.caption = &caption;
    BuildLanguageList(screenView, dropdown);
    View* list = dropdown.list;
    languageBtn.button->onClick = [list] { list->SetActive(true); };
    screen.languageBtn = &languageBtn;
    return languageBtn;
}

}  // namespace

SettingScreen& BuildSettingScreen(View& parent, float topBarHeight, GamePlayManager& gamePlay) {
    View& screenView = AddStretched(parent, "SettingScreen");
    View& column = AddOverlayColumn(screenView, topBarHeight);
    SettingScreen& screen = screenView.AddBehaviour<SettingScreen>();
    screen.screenId = ScreenManager::ScreenID::SettingScreen;
    MusicButtonScript& switches = screenView.AddBehaviour<MusicButtonScript>();

    View& card = AddTopAnchored(column, "card", 80, {900, 860});
    Paint(card, look::kPanel, look::kCardRadius, true);
    View& title = AddTopAnchored(card, "settingsTitleText", 50, {800, 100});
    Write(title, "", look::kDisplay, look::kHeadingSize, look::kInk).bold = true;
    screen.settingsTitleText = &title;

    View& music = AddSettingRow(card, 0, "musicRow", Icon::Shape::Music);
    screen.musicText = &AddRowLabel(music, "musicText");
    switches.switchBall =
        &AddSwitch(music, "musicSwitch", "switchBall", [&switches] { switches.ToggleMusic(); });
    View& sound = AddSettingRow(card, 1, "soundRow", Icon::Shape::Sound);
    screen.soundText = &AddRowLabel(sound, "soundText");
    switches.switchBallSound = &AddSwitch(sound, "soundSwitch", "switchBallSound",
                                          [&switches] { switches.ToggleSound(); });
    View& language = AddSettingRow(card, 2, "languageRow", Icon::Shape::Language);
    screen.languagesText = &AddRowLabel(language, "languagesText");
    BuildLanguageDropdown(language, screenView, screen);

    View& help = AddSettingRow(card, 3, "howToPlayBtn", Icon::Shape::Help);
    help.image->raycastTarget = true;
    help.button.emplace();
    help.button->onClick = [&gamePlay] { gamePlay.ShowHowToPlayHelpPopUp(true); };
    help.AddBehaviour<PressFeedback>();
    screen.howToPlayText = &AddRowLabel(help, "howToPlayText");
    View& arrow = AddIcon(help, "howToPlayArrow", Icon::Shape::Next, look::kMuted, 50);
    arrow.anchorMin = arrow.anchorMax = {1, 0.5f};
    arrow.localPosition = {-70, 0, 0};
    screenView.SetActive(false);
    return screen;
}

}  // namespace topten
