// SplashScreen: the view shown while the game starts. When its presentation is over it hands
// over to the home screen.
#pragma once

#include "platform/Behaviour.h"

namespace topten {

class SplashScreen : public Behaviour {
  public:
    static inline SplashScreen* instance = nullptr;

    // Scene setting: game seconds the splash stays.
    double presentationSeconds = 1.5;

    ~SplashScreen() override;

    void Start() override;

    // Ends the splash and shows home with the top bar in its normal place.
    void LoadHomeScreen();
    // Ends the splash without handing over, for a start that opens a level at once.
    void Skip();

  private:
    Sequence Present();
};

}  // namespace topten
