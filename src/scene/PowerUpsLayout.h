// PowerUpsLayout: the gameplay screen's three power-up buttons, each with its cost in coins, and
// the overlay of power-up 3 with its prompt and a cancel button.
#pragma once

namespace topten {

class GamePlayManager;
class View;

void BuildPowerUps(View& screen, GamePlayManager& manager);
// Built after the keyboard, so it covers it while the player picks a row above.
void BuildPower3Overlay(View& screen, GamePlayManager& manager);

}  // namespace topten
