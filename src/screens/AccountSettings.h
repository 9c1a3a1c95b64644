// AccountSettings: the settings' two account rows and their pop-ups. Without a linked account the
// rows are "Save progress" (an e-mail and a password entered twice) and "Restore progress" (an
// e-mail and a password); with one, the first shows its masked e-mail and the second signs out.
// A restore signs in first; when the account's saved record would replace progress of this
// device's own, it then asks which progress to keep.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/AccountClient.h"
#include "localisation/AddedTexts.h"
#include "platform/Behaviour.h"

namespace topten {

class TextField;

class AccountSettings : public Behaviour {
  public:
    // Scene settings.
    View* firstRowText = nullptr;
    View* secondRowText = nullptr;
    View* popUp = nullptr;
    View* popUpTitle = nullptr;
    TextField* email = nullptr;
    TextField* password = nullptr;
    TextField* repeatPassword = nullptr;
    View* message = nullptr;
    View* confirmText = nullptr;
    View* cancelText = nullptr;
    View* keepPopUp = nullptr;
    View* keepQuestion = nullptr;
    View* keepSavedText = nullptr;
    View* keepDeviceText = nullptr;
    View* keepCancelText = nullptr;

    AccountSettings() : alive_(std::make_shared<AccountSettings*>(this)) {}
    ~AccountSettings() override;

    // The settings screen's, once the settings have been shown.
    static AccountSettings* OfSettingScreen();

    void Update() override;

    void OnFirstRow();   // save progress, when no account is linked
    void OnSecondRow();  // restore progress, or sign out
    void Confirm();
    void Cancel();
    void Keep(KeepProgress keep);
    void CancelKeep();

    bool ShowsForm() const;
    bool ShowsKeepQuestion() const;
    // Back closes the top-most of the pop-ups as its Cancel; false when none is shown.
    bool TakeBack();

  private:
    enum class Mode { Save, Restore };
    void Open(Mode mode);
    void Relabel();
    void Say(AddedText text);
    // Finished, unless the settings are gone by the time the services answer.
    AccountDone Reply();
    void Finished(AccountOutcome outcome);
    void SignedIn(AccountOutcome outcome, std::shared_ptr<const SignedInAccount> account);
    std::string Text(AddedText text) const;

    Mode mode_ = Mode::Save;
    bool busy_ = false;
    int attempt_ = 0;  // a cancelled restore's sign-in is one attempt behind and changes nothing
    std::shared_ptr<const SignedInAccount> signedIn_;  // while the keep-which question waits
    int shownLanguage_ = -1;
    std::optional<std::string> shownEmail_;
    bool labelled_ = false;
    std::shared_ptr<AccountSettings*> alive_;
};

}  // namespace topten
