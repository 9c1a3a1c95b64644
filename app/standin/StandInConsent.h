// StandInConsent: the desktop and headless stand-in of the consent SDK. Its answer is
// configured ("required", "not-required" or "obtained"); a consent form is always available.
// The form covers the screen with accept and decline; either choice is kept in the data
// directory (consent.json), after which a "required" answer reads as obtained, as the SDK
// remembers a user's choice. Answers reach the game in the frame loop's poll.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Consent.h"

namespace topten {

class Engine;
class View;

class StandInConsent : public Consent {
  public:
    // `answer` is checked by the caller; `choiceFile` empty keeps the choice in memory.
    StandInConsent(Engine& engine, const std::string& answer, std::filesystem::path choiceFile);
    ~StandInConsent() override;
    StandInConsent(const StandInConsent&) = delete;
    StandInConsent& operator=(const StandInConsent&) = delete;

    static bool KnownAnswer(const std::string& answer);

    void Update(const ConsentRequestParameters& parameters, Done done) override;
    ConsentStatus GetConsentStatus() const override;
    bool IsConsentFormAvailable() const override { return updated_; }
    void LoadConsentForm(FormLoaded done) override;
    void Poll() override;

    // The next answer (update, load or dismissal) reports this error instead.
    void FailNext(FormError error) { failNext_ = std::move(error); }
    bool FormShown() const;
    // The user's choice on the form on screen; false when none is shown.
    bool Choose(bool accept);

  private:
    class Form;
    void ShowForm(std::function<void(std::optional<FormError>)> onDismissed);
    std::optional<FormError> TakeFailure() { return std::exchange(failNext_, std::nullopt); }

    Engine& engine_;
    ConsentStatus answer_;
    std::filesystem::path choiceFile_;
    bool choiceFileWritable_ = true;     // false: there, unreadable, and it could not be set aside
    std::optional<std::string> choice_;  // "accepted" or "declined"
    bool updated_ = false;
    std::optional<FormError> failNext_;
    std::vector<std::function<void()>> pending_;
    std::function<void(std::optional<FormError>)> onDismissed_;
    View* overlay_ = nullptr;
};

}  // namespace topten
