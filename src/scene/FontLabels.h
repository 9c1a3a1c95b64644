// FontLabels: hands the font manager its alternative fonts and the labels it switches, taken
// from the built screens (which the language manager refreshes), the gameplay controller and
// the daily reward.
#pragma once

namespace topten {

class DailyGiftManager;
class FontManager;
class GamePlayManager;
class LanguageManager;

void BindFontLabels(FontManager& fonts, const LanguageManager& screens,
                    const GamePlayManager& gamePlay, const DailyGiftManager& dailyGift);

}  // namespace topten
