// FontLabels: hands the font manager its alternative fonts and the labels it switches, taken
// from the built screens (which the language manager refreshes) and the gameplay controller.
#pragma once

namespace topten {

class FontManager;
class GamePlayManager;
class LanguageManager;
class View;

void BindFontLabels(FontManager& fonts, const LanguageManager& screens,
                    const GamePlayManager& gamePlay, View& storeScreen);

}  // namespace topten
