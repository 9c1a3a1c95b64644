// Consent: what the game asks of the consent SDK (the user's choice about data used for
// advertising, where the ad network requires one).
//   Consent     - update the consent information, its status, whether a form is available,
//                 load a form; Poll() runs in the frame loop (Engine::Frame step 3)
//   ConsentForm - a loaded form: show it, with a callback when the user dismisses it
// Callbacks arrive on the main thread, inside a frame, never during the call that asked.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace topten {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings consentDebugSettings;
};

struct FormError {
    int errorCode = 0;
    std::string message;
};

class ConsentForm {
  public:
    virtual ~ConsentForm() = default;
    virtual void Show(std::function<void(std::optional<FormError>)> onDismissed) = 0;
};

class Consent {
  public:
    using Done = std::function<void(std::optional<FormError>)>;
    using FormLoaded = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;

    virtual ~Consent() = default;
    virtual void Update(const ConsentRequestParameters& parameters, Done done) = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual void LoadConsentForm(FormLoaded done) = 0;
    virtual void Poll() = 0;
};

}  // namespace topten
