// FirebaseAnalyticsInit: the dependency check and what follows it.
#include "backend/FirebaseAnalyticsInit.h"

#include "platform/Engine.h"

namespace topten {

namespace {

// Runs the analytics dependency check at scene start and, in its answer, enables collection and
// logs the sign-up event unless the preference under this key is already non-zero. The preference
// is written right after the event.
constexpr const char* kSignUpLoggedKey = "isSignUpIn";

}  // namespace

FirebaseAnalyticsInit::FirebaseAnalyticsInit()
    : self_(std::make_shared<FirebaseAnalyticsInit*>(this)) {}

FirebaseAnalyticsInit::~FirebaseAnalyticsInit() {
    *self_ = nullptr;
}

void FirebaseAnalyticsInit::Start() {
    // The callback holds a weak pointer, so it does not prolong the life of self_. The destructor
    // also nulls the shared slot, which covers a callback that has it locked.
    std::weak_ptr<FirebaseAnalyticsInit*> alive = self_;
    engine().analytics().CheckAndFixDependencies([alive](AnalyticsDependencyStatus) {
        auto self = alive.lock();
        if (!self || !*self) {
            return;
        }
        Engine& engine = (*self)->engine();
        // Whatever the check reports, collection goes on.
        engine.analytics().SetAnalyticsCollectionEnabled(true);
        if (isSignUpIn(engine.prefs())) {
            return;
        }
        engine.analytics().LogEvent(kAnalyticsEventSignUp);
        UserSignUpIn(engine.prefs());
    });
}

bool FirebaseAnalyticsInit::isSignUpIn(const Preferences& preferences) {
    return preferences.GetInt(kSignUpLoggedKey, 0) != 0;
}

void FirebaseAnalyticsInit::UserSignUpIn(Preferences& preferences) {
    preferences.SetInt(kSignUpLoggedKey, 1);
}

}  // namespace topten
