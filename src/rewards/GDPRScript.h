// GDPRScript: the consent step at start. Asks the consent SDK to update the user's consent
// information and, while consent is required, shows the consent form (again after each
// dismissal). Errors are logged and end the step. The ad manager asks IsFormShown() so that no
// advertisement covers the form.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Consent.h"
#include "platform/Lifetime.h"

namespace topten {

class GDPRScript : public Behaviour {
  public:
    static inline GDPRScript* instance = nullptr;

    std::shared_ptr<ConsentForm> _consentForm;
    // Scene setting: the hashed identifier of a test device (32 hexadecimal characters).
    std::string testDeviceHashedId;

    ~GDPRScript() override;
    void Start() override;

    void OnConsentInfoUpdated(const std::optional<FormError>& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<ConsentForm> form,
                           const std::optional<FormError>& error);
    void OnShowForm(const std::optional<FormError>& error);

    // From the form's show until its dismissal.
    bool IsFormShown() const { return formShown_; }

  private:
    // False (with the error logged) when there is one.
    bool NoError(const std::optional<FormError>& error) const;

    bool formShown_ = false;
    LifetimeToken lifetime_;
};

}  // namespace topten
