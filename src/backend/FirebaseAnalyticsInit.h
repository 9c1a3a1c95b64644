// FirebaseAnalyticsInit: starts analytics with the scene, switches collection on, and logs the
// sign-up event once per installation (remembered in the preference "isSignUpIn").
#pragma once

#include <memory>

#include "platform/Behaviour.h"

namespace topten {

class Preferences;

class FirebaseAnalyticsInit : public Behaviour {
  public:
    FirebaseAnalyticsInit();
    ~FirebaseAnalyticsInit() override;

    void Start() override;

    // Whether the sign-up event has been logged on this installation.
    static bool isSignUpIn(const Preferences& preferences);
    static void UserSignUpIn(Preferences& preferences);

  private:
    // The dependency check answers in a later frame; it must find out whether we are still here.
    std::shared_ptr<FirebaseAnalyticsInit*> self_;
};

}  // namespace topten
