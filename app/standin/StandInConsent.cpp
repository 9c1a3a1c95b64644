// StandInConsent: the configured answer, the remembered choice and the form overlay.
#include "StandInConsent.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "scene/StandInOverlays.h"

namespace topten {

namespace {

// Text outside the three known answers falls through to Unknown, and KnownAnswer relies on that to
// tell a valid setting from a misspelt one.
ConsentStatus AnswerStatus(const std::string& answer) {
    return answer == "required"       ? ConsentStatus::Required
           : answer == "obtained"     ? ConsentStatus::Obtained
           : answer == "not-required" ? ConsentStatus::NotRequired
                                      : ConsentStatus::Unknown;
}

}  // namespace

// A form holds no state of its own and passes Show on to the service by reference, so the service
// must outlive every form it has handed out.
class StandInConsent::Form : public ConsentForm {
  public:
    explicit Form(StandInConsent& consent) : consent_(consent) {}
    void Show(std::function<void(std::optional<FormError>)> onDismissed) override {
        consent_.ShowForm(std::move(onDismissed));
    }

  private:
    StandInConsent& consent_;
};

bool StandInConsent::KnownAnswer(const std::string& answer) {
    return AnswerStatus(answer) != ConsentStatus::Unknown;
}

StandInConsent::StandInConsent(Engine& engine, const std::string& answer,
                               std::filesystem::path choiceFile)
    : engine_(engine), answer_(AnswerStatus(answer)), choiceFile_(std::move(choiceFile)) {
    if (!choiceFile_.empty()) {
        const DataFileRead read = ReadDataFile(choiceFile_, engine_.wallClock().Now().FileStamp());
        if (read.file.unreadable()) {
            engine_.log().Error(choiceFile_.filename().string() + read.Explanation() +
                                "; the form is asked again" +
                                (read.mayWrite ? "" : ", and the choice is not saved in this run"));
            choiceFileWritable_ = read.mayWrite;
        }
        // With exceptions turned off, empty or malformed bytes parse to a discarded value. That is
        // not an object, so choice_ stays unset and a "required" answer asks again.
        const nlohmann::json doc = nlohmann::json::parse(read.file.bytes, nullptr, false);
        if (doc.is_object() && doc.contains("choice") && doc["choice"].is_string()) {
            choice_ = doc["choice"].get<std::string>();
        }
    }
}

StandInConsent::~StandInConsent() {
    // The overlay's buttons call back into this object, so the overlay must not outlive it.
    if (overlay_) {
        overlay_->Destroy();
    }
}

void StandInConsent::Update(const ConsentRequestParameters&, Done done) {
    // The failure is taken when the step runs, not when it is queued, so a FailNext between this
    // call and the poll still applies. A failed update also clears updated_, even after an earlier
    // success, and the status reads Unknown again.
    pending_.push_back([this, done = std::move(done)] {
        std::optional<FormError> error = TakeFailure();
        updated_ = !error;
        done(std::move(error));
    });
}

ConsentStatus StandInConsent::GetConsentStatus() const {
    if (!updated_) {
        return ConsentStatus::Unknown;
    }
    // Only the presence of a choice counts: "required" with "declined" reads Obtained, while
    // "not-required" stays NotRequired whatever was chosen.
    return answer_ == ConsentStatus::Required && choice_ ? ConsentStatus::Obtained : answer_;
}

void StandInConsent::LoadConsentForm(FormLoaded done) {
    pending_.push_back([this, done = std::move(done)] {
        if (std::optional<FormError> error = TakeFailure()) {
            done(nullptr, std::move(error));
        } else {
            done(std::make_shared<Form>(*this), std::nullopt);
        }
    });
}

void StandInConsent::Poll() {
    // Answers asked for while these run wait for the next poll.
    for (std::function<void()>& step : std::exchange(pending_, {})) {
        step();
    }
}

bool StandInConsent::FormShown() const {
    return overlay_ && overlay_->activeSelf();
}

void StandInConsent::ShowForm(std::function<void(std::optional<FormError>)> onDismissed) {
    if (FormShown()) {
        // The second caller gets its error through the queue, and onDismissed_ still belongs to
        // the form on screen.
        pending_.push_back([done = std::move(onDismissed)] {
            done(FormError{1, "The consent form is already shown."});
        });
        return;
    }
    onDismissed_ = std::move(onDismissed);
    // Built at the first show, so that it lies over the scene built after this service.
    if (!overlay_) {
        overlay_ = &BuildStandInConsentOverlay(
            engine_.root(), [this] { Choose(true); }, [this] { Choose(false); });
    }
    overlay_->SetActive(true);
}

bool StandInConsent::Choose(bool accept) {
    if (!FormShown()) {
        return false;
    }
    overlay_->SetActive(false);
    // The choice holds in memory from here, so a failed write loses it only for later runs.
    choice_ = accept ? "accepted" : "declined";
    std::string why;
    if (!choiceFile_.empty() && choiceFileWritable_ &&
        !WriteFileAtomically(choiceFile_, nlohmann::json{{"choice", *choice_}}.dump(), &why)) {
        engine_.log().Error("The consent choice could not be saved: " + why);
    }
    // The callback is moved out now, not in the poll, so a form shown again before then can store
    // its own without the two mixing. An error from FailNext changes what the callback hears, not
    // the choice already kept.
    pending_.push_back([this, done = std::exchange(onDismissed_, {})] {
        if (done) {
            done(TakeFailure());
        }
    });
    return true;
}

}  // namespace topten
