// GDPRScript: the consent information update, the form's load and its show.
#include "rewards/GDPRScript.h"

#include <utility>

#include "platform/Engine.h"

namespace topten {

// Runs the consent step as a chain of callbacks. Start asks for an update, a successful update
// loads the form if one is available, and the loaded form is shown if the status is Required. A
// dismissal without error loads a form again, so the cycle goes on until the status is no longer
// Required, no form comes or an error arrives.
GDPRScript::~GDPRScript() {
    if (instance == this) {
        instance = nullptr;
    }
}

void GDPRScript::Start() {
    ClaimInstance(instance, this);
    Consent* consent = engine().consent();
    if (!consent) {
        return;
    }
    ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.consentDebugSettings.debugGeography = DebugGeography::EEA;
    request.consentDebugSettings.testDeviceHashedIds = {testDeviceHashedId};
    consent->Update(request, lifetime_.Guard([this](const std::optional<FormError>& error) {
        OnConsentInfoUpdated(error);
    }));
}

bool GDPRScript::NoError(const std::optional<FormError>& error) const {
    if (error) {
        engine().log().Error(error->message);
    }
    return !error;
}

void GDPRScript::OnConsentInfoUpdated(const std::optional<FormError>& error) {
    if (NoError(error) && engine().consent()->IsConsentFormAvailable()) {
        LoadConsentForm();
    }
}

void GDPRScript::LoadConsentForm() {
    engine().consent()->LoadConsentForm(lifetime_.Guard(
        [this](std::shared_ptr<ConsentForm> form, const std::optional<FormError>& error) {
            OnLoadConsentForm(std::move(form), error);
        }));
}

void GDPRScript::OnLoadConsentForm(std::shared_ptr<ConsentForm> form,
                                   const std::optional<FormError>& error) {
    // NoError comes first so that an error is logged even when the form is null too; a null form
    // without an error ends the step silently.
    if (!NoError(error) || !form) {
        return;
    }
    _consentForm = std::move(form);
    if (engine().consent()->GetConsentStatus() != ConsentStatus::Required) {
        return;
    }
    // Set before Show, so a dismissal reported from within that call still leaves the flag false.
    formShown_ = true;
    _consentForm->Show(lifetime_.Guard(
        [this](const std::optional<FormError>& dismissError) { OnShowForm(dismissError); }));
}

void GDPRScript::OnShowForm(const std::optional<FormError>& error) {
    // Cleared before the error check, so a failed show does not keep IsFormShown() true.
    formShown_ = false;
    if (NoError(error)) {
        LoadConsentForm();
    }
}

}  // namespace topten
