// GameSetup: what a front-end builds the game from: the settings file (the shipped one unless
// another is named) with the command line's service overrides, and the transport options those
// settings give.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "CurlRestOptions.h"
#include "StartOptions.h"
#include "scene/GameSettings.h"

namespace topten {

// The folder of the running program; empty when it cannot be told.
std::filesystem::path ProgramFolder();
// settings/game.json beside the program (copied there by the build), else the source tree's.
std::filesystem::path ShippedSettingsFile();

// nullopt with the reason in *error when the file cannot be read or is not a settings object.
std::optional<GameSettings> LoadGameSettings(const StartOptions& options, std::string* error);

CurlRestOptions TransportOptions(const GameSettings& settings);

}  // namespace topten
