// AccountPopUpLayout: a panel high on the screen, so the device's keyboard leaves its fields in
// view, with three fields (the repeated password only when saving), a line for what went wrong
// and the two buttons; and the keep-which panel with its three choices, as tall, so it covers
// the form it is asked over. On a screen on its side both grow to the height.
#include "scene/AccountPopUpLayout.h"

#include <string>

#include "platform/Behaviour.h"
#include "platform/View.h"
#include "scene/LandscapePanel.h"
#include "scene/SceneLook.h"
#include "screens/AccountSettings.h"
#include "screens/TextField.h"

namespace topten {

namespace {

constexpr float kFieldTop = 170, kFieldPitch = 140;
constexpr Vec2 kField{760, 112};
constexpr Vec2 kPanel{900, 860};
constexpr float kPanelTop = 160;

// The form is as tall as the fields it shows: restoring asks for no repeated password, so the
// line for what went wrong and the buttons move up into that field's room.
class FormHeight : public Behaviour {
  public:
    View* repeatField = nullptr;
    View* message = nullptr;

    void OnEnable() override { Update(); }
    void Update() override {
        const float missing = repeatField->activeSelf() ? 0 : kFieldPitch;
        view().size.y = kPanel.y - missing;
        message->localPosition.y = -(kFieldTop + kFieldPitch * 3 - missing);
    }
};

// A hidden pop-up over a shade, its panel near the top of the screen. Grown to the height on a
// screen on its side, it stands centred there, three quarters of that gap above and below it.
View& AddHighPanel(View& popUpLayer, const char* name) {
    View& popUp = AddStretched(popUpLayer, name);
    AddModalShade(popUp, "shade");
    View& panel = AddTopAnchored(popUp, "panel", kPanelTop, kPanel);
    Paint(panel, look::kPanel, look::kCardRadius, true);
    panel.AddBehaviour<LandscapePanel>().margin = kPanelTop * 3 / 4;
    popUp.SetActive(false);
    return panel;
}

TextField& AddField(View& panel, const char* name, int index, bool secret) {
    View& field =
        AddTopAnchored(panel, name, kFieldTop + kFieldPitch * static_cast<float>(index), kField);
    Paint(field, look::kRow, 24, true);
    AddEdge(field, 24);
    View& label = AddStretched(field, std::string(name) + "Text", {40, 0});
    TextLabel& text =
        Write(label, "", look::kBold, look::kBodySize, look::kInk, TextLabel::Align::Left);
    text.singleLine = true;
    text.minFontSize = 36;
    TextField& entry = field.AddBehaviour<TextField>();
    entry.label = &label;
    entry.secret = secret;
    entry.textColor = look::kInk;
    entry.placeholderColor = look::kMutedText;
    field.button.emplace();
    field.button->onClick = [&entry] { entry.Focus(); };
    return entry;
}

void BuildForm(View& popUpLayer, AccountSettings& account) {
    View& panel = AddHighPanel(popUpLayer, "AccountPopUp");
    account.popUp = panel.parent();
    View& title = AddTopAnchored(panel, "accountPopUpTitleText", 50, {800, 90});
    Write(title, "", look::kBold, look::kHeadingSize, look::kInk);
    account.popUpTitle = &title;
    account.email = &AddField(panel, "accountEmailField", 0, false);
    account.email->maxCharacters = 254;
    account.password = &AddField(panel, "accountPasswordField", 1, true);
    account.repeatPassword = &AddField(panel, "accountRepeatField", 2, true);
    View& message =
        AddTopAnchored(panel, "accountMessageText", kFieldTop + kFieldPitch * 3, {800, 80});
    Write(message, "", look::kBold, look::kBodySize, look::kStopText).minFontSize = 36;
    account.message = &message;
    FormHeight& height = panel.AddBehaviour<FormHeight>();
    height.repeatField = &account.repeatPassword->view();
    height.message = &message;
    // The confirming caption ("Restore progress") is the longer one.
    View& confirm = AddPanelButton(panel, "accountConfirmBtn", look::kGo, "", 170, 50, {460, 120},
                                   [&account] { account.Confirm(); });
    account.confirmText = &confirm.ChildAt(0);
    View& cancel = AddPanelButton(panel, "accountCancelBtn", look::kMuted, "", -260, 50, {300, 120},
                                  [&account] { account.Cancel(); });
    account.cancelText = &cancel.ChildAt(0);
    for (View* caption : {account.confirmText, account.cancelText}) {
        caption->text->minFontSize = 36;
    }
}

void BuildKeepQuestion(View& popUpLayer, AccountSettings& account) {
    View& panel = AddHighPanel(popUpLayer, "KeepProgressPopUp");
    account.keepPopUp = panel.parent();
    View& question = AddTopAnchored(panel, "keepQuestionText", 50, {800, 330});
    Write(question, "", look::kBold, look::kBodySize, look::kInk);
    account.keepQuestion = &question;
    const struct {
        const char* name;
        Color color;
        float fromBottom;
        View** caption;
        KeepProgress keep;
    } choices[] = {
        {"keepSavedBtn", look::kGo, 340, &account.keepSavedText, KeepProgress::Saved},
        {"keepDeviceBtn", look::kAccent, 190, &account.keepDeviceText, KeepProgress::ThisDevice},
    };
    for (const auto& choice : choices) {
        View& button =
            AddPanelButton(panel, choice.name, choice.color, "", 0, choice.fromBottom, {760, 120},
                           [&account, keep = choice.keep] { account.Keep(keep); });
        *choice.caption = &button.ChildAt(0);
        button.ChildAt(0).text->minFontSize = 36;
    }
    View& cancel = AddPanelButton(panel, "keepCancelBtn", look::kMuted, "", 0, 40, {760, 120},
                                  [&account] { account.CancelKeep(); });
    account.keepCancelText = &cancel.ChildAt(0);
}

}  // namespace

void BuildAccountPopUps(View& popUpLayer, AccountSettings& account) {
    BuildForm(popUpLayer, account);
    BuildKeepQuestion(popUpLayer, account);
}

}  // namespace topten
