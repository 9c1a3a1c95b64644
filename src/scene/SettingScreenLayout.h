// SettingScreenLayout: the settings overlay - title, the music and sound switches, the language
// drop-down and the how-to-play button - bound to the settings screen and its switches. It dims
// the screen below the top bar, whose back and shop buttons stay in reach.
#pragma once

namespace topten {

class GamePlayManager;
class SettingScreen;
class View;

SettingScreen& BuildSettingScreen(View& parent, float topBarHeight, GamePlayManager& gamePlay);

}  // namespace topten
