// SplashScreenLayout: the splash view, shown over everything while the game starts.
#pragma once

namespace topten {

class SplashScreen;
class View;

SplashScreen& BuildSplashScreen(View& parent, double presentationSeconds);

}  // namespace topten
