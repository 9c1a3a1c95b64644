// LanguagePopUpLayout: one column of rows (two on a screen on its side, TwoColumnRows), each
// language named in its own language beside its flag; the tick sits at the row's right end.
#include "scene/LanguagePopUpLayout.h"

#include <string>

#include "backend/FirebaseManager.h"
#include "localisation/LanguageManager.h"
#include "scene/LandscapePanel.h"
#include "scene/SceneLook.h"
#include "scene/TwoColumnRows.h"

namespace topten {

namespace {

// The pitch is the row's height of 92 plus a gap of 12. With twelve languages the last row starts
// at 170 + 11 * 104 = 1314 and ends at 1406.
constexpr float kRowsTop = 170, kRowPitch = 104, kRowHeight = 92;
constexpr Vec2 kFlagSize{96, 64};
constexpr float kTick = 64;

std::string Indexed(const char* name, std::size_t i) {
    return std::string(name) + "[" + std::to_string(i) + "]";
}

// The index is the language's number throughout: it goes to the click handler, picks the flag and
// the native name, and gives the place in the manager's lists. Those lists grow by one entry a
// call, so the rows must be built once each, in ascending order from 0.
View& BuildRow(View& panel, std::size_t i, LanguageManager& languages) {
    const int index = static_cast<int>(i);
    View& row = AddTopAnchored(panel, Indexed("option", i),
                               kRowsTop + kRowPitch * static_cast<float>(i), {800, kRowHeight});
    Paint(row, look::kRow, 24, true);
    AddEdge(row, 24);
    row.button.emplace();
    // The index is captured by value but the manager by reference, so the manager must still exist
    // when the row is clicked.
    row.button->onClick = [&languages, index] { languages.OnLanguageBtnClick(index); };
    row.AddBehaviour<PressFeedback>();

    View& flag = AddAt(row, Indexed("flags", i), {0, 0.5f}, {90, 0}, kFlagSize);
    flag.flag.emplace();
    // The cast holds only while Flag::Country keeps the order of kLanguageNativeNames.
    flag.flag->country = static_cast<Flag::Country>(index);
    // The inset of 300 is split between both sides and the shift of 10 moves the label right, so
    // on the 800 wide row it runs from 160 to 660, between the flag (42 to 138) and the tick (708
    // to 772).
    View& name = AddStretched(row, Indexed("languageNameTxt", i), {300, 0});
    name.localPosition = {10, 0, 0};
    Write(name, kLanguageNativeNames[i], look::kBold, 42, look::kInk, TextLabel::Align::Left);

    View& tick = AddAt(row, Indexed("ticks", i), {1, 0.5f}, {-60, 0}, {kTick, kTick});
    Paint(tick, look::kGo, kTick / 2);
    AddIcon(tick, Indexed("tickIcon", i), Icon::Shape::Tick, look::kWhite, kTick * 0.6f);
    tick.SetActive(false);

    languages.ticks.push_back(&tick);
    languages.flags.push_back(&flag);
    languages.languageNameTxt.push_back(&name);
    return row;
}

}  // namespace

View& BuildLanguagePopUp(View& popUpLayer, LanguageManager& languages, FirebaseManager& backend) {
    View& popUp = AddStretched(popUpLayer, "LanguageSwitchPopUp");
    AddModalShade(popUp, "shade");
    // For twelve languages this is 170 + 104 * 12 + 40 = 1458, which leaves 52 below the last row.
    const float height = kRowsTop + kRowPitch * kLanguageCount + 40;
    View& panel = AddAt(popUp, "languagePanel", {0.5f, 0.5f}, {0, 0}, {900, height});
    panel.AddBehaviour<LandscapePanel>();
    Paint(panel, look::kPanel, look::kCardRadius, true);
    // In the settings rows' face, which English gives it back after another language.
    View& title = AddTopAnchored(panel, "languagePopUpTitleText", 40, {640, 90});
    Write(title, "", look::kBold, look::kHeadingSize, look::kInk);
    View& close = AddIconButton(panel, "closeLanguagePopUpBtn", Icon::Shape::Close, look::kStop, 96,
                                [&languages] { languages.CloseLanguageSwitchPopUp(); });
    close.anchorMin = close.anchorMax = {1, 1};
    close.localPosition = {-76, -76, 0};
    TwoColumnRows& columns = popUp.AddBehaviour<TwoColumnRows>();
    columns.card = &panel;
    for (std::size_t i = 0; i < kLanguageNativeNames.size(); ++i) {
        View& row = BuildRow(panel, i, languages);
        // Filled in the same order as the manager's lists, so an entry's place here is its
        // language index too.
        backend.langBtnList.push_back(&row);
        columns.rows.push_back(&row);
    }
    popUp.SetActive(false);
    languages.LanguageSwitchPopUp = &popUp;
    return popUp;
}

}  // namespace topten
