// StartOptions: the start options both front-ends take (the automation page's list), parsed and
// checked before anything starts; a front-end may add options of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/LevelSelection.h"
#include "platform/Clock.h"
#include "platform/Device.h"

namespace topten {

// The stand-in ad network and consent service; what is not given comes from the settings.
struct AdOptions {
    std::optional<bool> fill;
    std::optional<double> loadDelaySeconds;
    std::optional<std::string> consent;  // "required", "not-required" or "obtained"
};

struct StartOptions {
    std::optional<std::filesystem::path> dataDirectory;  // the desktop default when not given
    std::optional<std::filesystem::path> settingsFile;   // the shipped settings when not given
    std::optional<std::string> databaseRoot, identityHost, tokenHost, apiKey;
    bool offline = false;
    std::optional<LocalDateTime> clock;  // the real local time when not given
    std::string systemLanguage = "English";
    std::uint64_t seed = 1;
    int fps = 60;
    int screenWidth = 1080, screenHeight = 1920;
    std::optional<Rect> safeArea;  // screen pixels, origin top-left; the whole screen when absent
    float density = 1;             // screen pixels per dp
    AdOptions ads;
    std::optional<LevelSelection> startLevel;
};

// A front-end's own option with a value, by name ("--quit-after"): false when the value is bad.
using ExtraOptions = std::map<std::string, std::function<bool(const std::string& value)>>;

// `arguments` are those after the program name, "--headless" included or not; what they leave
// unsaid keeps its value in `defaults`. nullopt with the reason in *error when one is unknown,
// lacks its value or the value is malformed.
std::optional<StartOptions> ParseStartOptions(const std::vector<std::string>& arguments,
                                              std::string* error, StartOptions defaults = {},
                                              const ExtraOptions& extra = {});

// The per-user application data folder: $XDG_DATA_HOME/topten, else ~/.local/share/topten, else
// "topten-data" in the working folder.
std::filesystem::path DefaultDataDirectory();

}  // namespace topten
