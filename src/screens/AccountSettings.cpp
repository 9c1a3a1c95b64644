// AccountSettings: row labels that follow the language and the link, and the pop-ups' steps.
#include "screens/AccountSettings.h"

#include "backend/FirebaseManager.h"
#include "data/CoinManager.h"
#include "data/GameDataManager.h"
#include "platform/Engine.h"
#include "platform/View.h"
#include "screens/MessagePopUp.h"
#include "screens/ScreenScript.h"
#include "screens/SettingScreen.h"
#include "screens/TextField.h"

namespace topten {

namespace {

// Runs the account rows, the save or restore form and the question of which progress to keep. Open
// sets the mode, and Confirm checks the fields and starts one request. A link's reply goes
// straight to Finished, while a sign-in's goes through SignedIn, which may first wait for Keep.
// Replies can outlive this object or a cancelled attempt, so they come back through a weak
// pointer, and the sign-in's also carries an attempt number.
AddedText OutcomeText(AccountOutcome outcome) {
    switch (outcome) {
        case AccountOutcome::NoNetwork:
        case AccountOutcome::NotSignedIn:
            return AddedText::NoConnection;
        case AccountOutcome::WrongCredentials:
            return AddedText::WrongLogin;
        case AccountOutcome::EmailTaken:
            return AddedText::EmailTaken;
        case AccountOutcome::WeakPassword:
            return AddedText::PasswordTooShort;
        case AccountOutcome::InvalidEmail:
            return AddedText::NotAnEmail;
        case AccountOutcome::TooManyAttempts:
            return AddedText::TryLater;
        case AccountOutcome::NoSavedProgress:
            return AddedText::NoSavedProgress;
        // Both fall through to the general text. Done can arrive here when a sign-in succeeded but
        // the backend is gone.
        case AccountOutcome::Done:
        case AccountOutcome::Failed:
            break;
    }
    return AddedText::TryLater;
}

void Show(View* view, bool shown) {
    if (view) {
        view->SetActive(shown);
    }
}

// Asks for the whole hierarchy, so a pop-up left active inside a hidden screen does not count as
// shown.
bool Shown(const View* view) {
    return view && view->activeInHierarchy();
}

}  // namespace

// Clears the shared cell as well as releasing it, so a reply that already holds a lock on it finds
// null.
AccountSettings::~AccountSettings() {
    *alive_ = nullptr;
}

AccountSettings* AccountSettings::OfSettingScreen() {
    SettingScreen* settings = SettingScreen::instance;
    return settings ? settings->view().GetBehaviour<AccountSettings>() : nullptr;
}

bool AccountSettings::ShowsForm() const {
    return Shown(popUp);
}

bool AccountSettings::ShowsKeepQuestion() const {
    return Shown(keepPopUp);
}

// The keep question goes first because the form stays active beneath it. Each call closes one
// pop-up; false tells the caller that nothing was open.
bool AccountSettings::TakeBack() {
    if (ShowsKeepQuestion()) {
        CancelKeep();
        return true;
    }
    if (ShowsForm()) {
        Cancel();
        return true;
    }
    return false;
}

std::string AccountSettings::Text(AddedText text) const {
    return AddedTextFor(text, GameDataManager::GetCurrentLangageIndex());
}

void AccountSettings::Update() {
    const int language = GameDataManager::GetCurrentLangageIndex();
    std::optional<std::string> linked = AccountClient::LinkedEmail(engine());
    // Runs every frame, so the labels are rewritten only when the language or the linked address
    // changes; labelled_ forces the first pass.
    if (labelled_ && language == shownLanguage_ && linked == shownEmail_) {
        return;
    }
    labelled_ = true;
    shownLanguage_ = language;
    shownEmail_ = std::move(linked);
    Relabel();
}

void AccountSettings::Relabel() {
    // With a linked address the first row shows it and the second signs out; without one they
    // offer saving and restoring.
    SetLabelText(firstRowText, shownEmail_ ? *shownEmail_ : Text(AddedText::SaveProgress));
    SetLabelText(secondRowText,
                 Text(shownEmail_ ? AddedText::SignOut : AddedText::RestoreProgress));
    SetLabelText(popUpTitle,
                 Text(mode_ == Mode::Save ? AddedText::SaveProgress : AddedText::RestoreProgress));
    SetLabelText(confirmText,
                 Text(mode_ == Mode::Save ? AddedText::SaveProgress : AddedText::RestoreProgress));
    SetLabelText(cancelText, Text(AddedText::Cancel));
    SetLabelText(keepQuestion, Text(AddedText::KeepWhichQuestion));
    SetLabelText(keepSavedText, Text(AddedText::KeepSaved));
    SetLabelText(keepDeviceText, Text(AddedText::KeepThisDevice));
    SetLabelText(keepCancelText, Text(AddedText::Cancel));
    if (email) {
        email->SetPlaceholder(Text(AddedText::Email));
    }
    if (password) {
        password->SetPlaceholder(Text(AddedText::Password));
    }
    if (repeatPassword) {
        repeatPassword->SetPlaceholder(Text(AddedText::RepeatPassword));
    }
}

void AccountSettings::OnFirstRow() {
    // While an address is linked, this row is just a label and a press does nothing.
    if (!shownEmail_) {
        Open(Mode::Save);
    }
}

void AccountSettings::OnSecondRow() {
    if (!shownEmail_) {
        Open(Mode::Restore);
        return;
    }
    // The rows are not touched here: Update relabels them once the linked address is gone.
    if (FirebaseManager::instance && !AccountClient::SignOut(*FirebaseManager::instance)) {
        if (MessagePopUp::instance) {
            MessagePopUp::instance->ShowMessage(Text(AddedText::TryLater));
        }
    }
}

void AccountSettings::Open(Mode mode) {
    // Set before Relabel, which takes the form's title and its confirm caption from the mode.
    mode_ = mode;
    for (TextField* field : {email, password, repeatPassword}) {
        if (field) {
            field->SetValue("");
        }
    }
    if (repeatPassword) {
        Show(&repeatPassword->view(), mode == Mode::Save);
    }
    SetLabelText(message, "");
    Relabel();
    Show(popUp, true);
    if (email) {
        email->Focus();
    }
}

void AccountSettings::Say(AddedText text) {
    SetLabelText(message, Text(text));
}

void AccountSettings::Cancel() {
    TextField::Blur();
    Show(popUp, false);
    // Only a restore is abandoned: the new number makes its late reply stale, and clearing busy_
    // allows another try. A save under way cannot be withdrawn here, so busy_ stays set until its
    // reply and blocks a second request.
    if (mode_ == Mode::Restore) {
        ++attempt_;
        busy_ = false;
    }
}

void AccountSettings::Confirm() {
    if (busy_ || !email || !password) {
        return;
    }
    FirebaseManager* backend = FirebaseManager::instance;
    if (!backend) {
        Say(AddedText::NoConnection);
        return;
    }
    // Checked in both modes, before any request is sent or busy_ is set, so the form stays usable
    // after a refusal.
    if (password->value().size() < AccountClient::kMinPasswordLength) {
        Say(AddedText::PasswordTooShort);
        return;
    }
    if (mode_ == Mode::Save) {
        if (repeatPassword && repeatPassword->value() != password->value()) {
            Say(AddedText::PasswordsDiffer);
            return;
        }
        busy_ = true;
        AccountClient::Link(*backend, email->value(), password->value(), Reply());
        return;
    }
    busy_ = true;
    SetLabelText(message, "");
    std::weak_ptr<AccountSettings*> alive = alive_;
    AccountClient::SignInToRestore(
        *backend, email->value(), password->value(),
        [alive, attempt = attempt_](AccountOutcome outcome,
                                    std::shared_ptr<const SignedInAccount> account) {
            // The reply counts only if this object still exists and the attempt is the same: one
            // sent as attempt 3 is dropped once Cancel has moved the number to 4.
            if (auto self = alive.lock(); self && *self && (*self)->attempt_ == attempt) {
                (*self)->SignedIn(outcome, std::move(account));
            }
        });
}

void AccountSettings::SignedIn(AccountOutcome outcome,
                               std::shared_ptr<const SignedInAccount> account) {
    busy_ = false;
    FirebaseManager* backend = FirebaseManager::instance;
    if (!account || !backend) {
        Say(OutcomeText(outcome));  // the form stays for another try
        return;
    }
    const int balance = CoinManager::instance ? CoinManager::instance->GetCoinValue() : 0;
    const int starting = CoinManager::instance ? CoinManager::instance->initialCoins : 0;
    // Asks only when taking the saved progress would replace progress made here; otherwise the
    // saved one is taken straight away.
    if (GameDataManager::user && AccountClient::WouldReplaceOwnProgress(
                                     *account, *GameDataManager::user, balance, starting)) {
        // Held until Keep or CancelKeep, as the takeover needs the account after this reply has
        // ended.
        signedIn_ = std::move(account);
        TextField::Blur();
        Show(keepPopUp, true);
        return;
    }
    Finished(AccountClient::TakeOver(*backend, *account, KeepProgress::Saved));
}

void AccountSettings::Keep(KeepProgress keep) {
    Show(keepPopUp, false);
    // Taken out of the member before the takeover, so a second press finds no account and ends at
    // the check below.
    const std::shared_ptr<const SignedInAccount> account = std::move(signedIn_);
    signedIn_.reset();
    FirebaseManager* backend = FirebaseManager::instance;
    if (!account || !backend) {
        return;
    }
    Finished(AccountClient::TakeOver(*backend, *account, keep));
}

// Drops the signed-in account but leaves the form open; busy_ is already false, so Confirm can be
// pressed again.
void AccountSettings::CancelKeep() {
    Show(keepPopUp, false);
    signedIn_.reset();
}

// Carries no attempt number, unlike the sign-in's reply: a link that completes after the form was
// closed must still clear busy_ and report its result.
AccountDone AccountSettings::Reply() {
    std::weak_ptr<AccountSettings*> alive = alive_;
    return [alive](AccountOutcome outcome) {
        if (auto self = alive.lock(); self && *self) {
            (*self)->Finished(outcome);
        }
    };
}

void AccountSettings::Finished(AccountOutcome outcome) {
    busy_ = false;
    if (outcome != AccountOutcome::Done) {
        Say(OutcomeText(outcome));
        return;
    }
    const AddedText done =
        mode_ == Mode::Save ? AddedText::ProgressSaved : AddedText::ProgressRestored;
    // Closes the form, so success is told through the message pop-up, while a failure above is
    // written into the form.
    Cancel();
    if (MessagePopUp::instance) {
        MessagePopUp::instance->ShowMessage(Text(done));
    }
}

}  // namespace topten
