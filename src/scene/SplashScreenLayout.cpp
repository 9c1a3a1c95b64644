// SplashScreenLayout: the game's name under a row of stars on the plain background.
#include "scene/SplashScreenLayout.h"

#include <string>

#include "scene/LocalisedLabel.h"
#include "scene/SceneLook.h"
#include "screens/SplashScreen.h"

namespace topten {

// Builds the splash view on a shade that covers the whole screen, with the stars and the game's
// name in a content view over it. The script is added last and receives the presentation time, and
// the caller gets that script back.
SplashScreen& BuildSplashScreen(View& parent, double presentationSeconds) {
    View& splash = AddModalShade(parent, "SplashScreen");
    // The shade's translucent colour gives way to an opaque one, so nothing below shows through.
    splash.image->color = look::kBackground;
    View& middle = AddStretched(splash, "content", {-6000, -6000});  // back to the safe area
    for (int i = 0; i < 3; ++i) {
        View& star = AddIcon(middle, "splashStar[" + std::to_string(i) + "]", Icon::Shape::Star,
                             look::kCoin, i == 1 ? 150 : 110);
        // The stars stand at x -150, 0 and 150, the middle one larger and 30 higher.
        star.localPosition = {static_cast<float>(i - 1) * 150, i == 1 ? 300.0f : 270.0f, 0};
    }
    View& name = AddAt(middle, "gameNameText", {0.5f, 0.5f}, {0, 60}, {1000, 260});
    Write(name, "TOP 10", look::kDisplay, 200, look::kWhite).bold = true;
    name.AddBehaviour<LocalisedLabel>().field = &LanguageManager::gameNameText;
    SplashScreen& script = splash.AddBehaviour<SplashScreen>();
    script.presentationSeconds = presentationSeconds;
    return script;
}

}  // namespace topten
