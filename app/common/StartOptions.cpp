// StartOptions: one small reader per option, looked up by name.
#include "StartOptions.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <utility>

#include "NumberText.h"

namespace topten {

namespace {

// Turns the command line into a StartOptions value. ParseStartOptions walks the arguments,
// separates name from value and looks the name up in the table of ValueOptions, then among the
// front-end's extra options. The reader it finds checks the text, stores the result in the options
// and returns false when the text is bad. One bad argument discards the whole result, so a reader
// may store before it has checked. DefaultDataDirectory stands apart and serves callers that were
// given no folder.
constexpr int kLargestScreenSide = 8192;
constexpr int kHighestFps = 1000;
// Both ends are accepted: 0.5 and 8 pass, 0.4 and 8.5 do not.
constexpr double kLowestDensity = 0.5, kHighestDensity = 8;

using Reader = std::function<bool(const std::string& value, StartOptions& options)>;

// Both bounds are inclusive and must themselves fit an int, since the cast at the end relies on
// the range check. With 1 to 8192, "8192" passes and "8193" gives nullopt.
std::optional<int> IntIn(const std::string& text, long long lowest, long long highest) {
    const std::optional<long long> value = ParseInteger(text);
    if (!value || *value < lowest || *value > highest) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

bool ReadScreen(const std::string& value, StartOptions& options) {
    // Only a small x separates: "1080X1920" stays one part and "1080x1920x2" makes three, and both
    // are refused.
    const std::vector<std::string> parts = SplitAt(value, 'x');
    if (parts.size() != 2) {
        return false;
    }
    const auto w = IntIn(parts[0], 1, kLargestScreenSide),
               h = IntIn(parts[1], 1, kLargestScreenSide);
    if (!w || !h) {
        return false;
    }
    options.screenWidth = *w;
    options.screenHeight = *h;
    return true;
}

bool ReadSafeArea(const std::string& value, StartOptions& options) {
    const std::vector<std::string> parts = SplitAt(value, ',');
    if (parts.size() != 4) {
        return false;
    }
    // In the order of the option: x, y, width, height.
    std::optional<double> numbers[4];
    for (int i = 0; i < 4; ++i) {
        numbers[i] = ParseNumber(parts[static_cast<std::size_t>(i)]);
        // The corner may lie at 0, which is why the size needs the stricter test after the loop.
        if (!numbers[i] || *numbers[i] < 0) {
            return false;
        }
    }
    if (*numbers[2] <= 0 || *numbers[3] <= 0) {
        return false;
    }
    options.safeArea = Rect{static_cast<float>(*numbers[0]), static_cast<float>(*numbers[1]),
                            static_cast<float>(*numbers[2]), static_cast<float>(*numbers[3])};
    return true;
}

// Checks only that there are three whole numbers from 0 up. Whether the level exists or may be
// opened cannot be known before the player's data is loaded, so GameSession decides that.
bool ReadStartLevel(const std::string& value, StartOptions& options) {
    const std::vector<std::string> parts = SplitAt(value, ',');
    if (parts.size() != 3) {
        return false;
    }
    const auto g = IntIn(parts[0], 0, INT32_MAX), p = IntIn(parts[1], 0, INT32_MAX),
               l = IntIn(parts[2], 0, INT32_MAX);
    if (!g || !p || !l) {
        return false;
    }
    options.startLevel = LevelSelection{*g, *p, *l};
    return true;
}

// Makes the reader for an option stored as it is typed, as a string or a path, through a pointer
// to the member it fills. An empty text is refused, so "--api-key=" is an error and does not clear
// the key. The pointer is captured by value because the reader outlives this call.
template <class T>
Reader Text(std::optional<T> StartOptions::*field) {
    return [field](const std::string& value, StartOptions& options) {
        if (value.empty()) {
            return false;
        }
        options.*field = T(value);
        return true;
    };
}

// Built at the first call and kept for the program's life, so iterators from separate calls can be
// compared. Each option in it takes a value; the ones without are handled in ParseStartOptions.
const std::map<std::string, Reader>& ValueOptions() {
    static const std::map<std::string, Reader> readers{
        {"--data-dir", Text(&StartOptions::dataDirectory)},
        {"--settings", Text(&StartOptions::settingsFile)},
        {"--database", Text(&StartOptions::databaseRoot)},
        {"--identity", Text(&StartOptions::identityHost)},
        {"--token-host", Text(&StartOptions::tokenHost)},
        {"--api-key", Text(&StartOptions::apiKey)},
        {"--clock",
         [](const std::string& value, StartOptions& options) {
             options.clock = LocalDateTime::Parse(value);
             return options.clock.has_value();
         }},
        {"--system-language",
         [](const std::string& value, StartOptions& options) {
             options.systemLanguage = value;
             return !value.empty();
         }},
        {"--seed",
         [](const std::string& value, StartOptions& options) {
             const std::optional<std::uint64_t> seed = ParseUnsigned(value);
             // A bad text leaves the seed as it was; the return value is what reports it.
             options.seed = seed.value_or(options.seed);
             return seed.has_value();
         }},
        {"--fps",
         [](const std::string& value, StartOptions& options) {
             const std::optional<int> fps = IntIn(value, 1, kHighestFps);
             options.fps = fps.value_or(options.fps);
             return fps.has_value();
         }},
        {"--screen", ReadScreen},
        {"--safe-area", ReadSafeArea},
        {"--density",
         [](const std::string& value, StartOptions& options) {
             const std::optional<double> density = ParseNumber(value);
             if (!density || *density < kLowestDensity || *density > kHighestDensity) {
                 return false;
             }
             options.density = static_cast<float>(*density);
             return true;
         }},
        {"--ads",
         [](const std::string& value, StartOptions& options) {
             // Any word but "fill" stores false here, so the next line has to tell "nofill" from a
             // mistyped word.
             options.ads.fill = value == "fill";
             return value == "fill" || value == "nofill";
         }},
        {"--ad-load-delay",
         [](const std::string& value, StartOptions& options) {
             const std::optional<double> delay = ParseNumber(value);
             options.ads.loadDelaySeconds = delay;
             // Zero is allowed and means no delay.
             return delay && *delay >= 0;
         }},
        {"--consent",
         [](const std::string& value, StartOptions& options) {
             options.ads.consent = value;
             // LoadGameSettings puts the merged answer to StandInConsent::KnownAnswer as well, so
             // a new word has to be accepted in both places.
             return value == "required" || value == "not-required" || value == "obtained";
         }},
        {"--start-level", ReadStartLevel},
    };
    return readers;
}

}  // namespace

// Reads from left to right over a copy of the defaults, so when an option is repeated the later
// one wins: "--fps 30 --fps 60" gives 60.
std::optional<StartOptions> ParseStartOptions(const std::vector<std::string>& arguments,
                                              std::string* error, StartOptions defaults,
                                              const ExtraOptions& extra) {
    auto fail = [error](const std::string& why) {
        if (error) {
            *error = why;
        }
        return std::nullopt;
    };
    StartOptions options = std::move(defaults);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        // Only the first equals sign splits, so "--database=a=b" has the value "a=b". A value
        // given as the next argument is never split.
        if (const std::size_t equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        if (name == "--headless" || name == "--offline") {
            if (value) {
                return fail(name + " takes no value");
            }
            // --headless is accepted but changes nothing in the result. An offline already set in
            // the defaults stays set, as no option turns it off.
            options.offline = options.offline || name == "--offline";
            continue;
        }
        const auto reader = ValueOptions().find(name);
        const auto extraReader = extra.find(name);
        if (reader == ValueOptions().end() && extraReader == extra.end()) {
            return fail("unknown option " + name);
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                return fail(name + " needs a value");
            }
            // The next argument is taken whatever it looks like: "--seed --offline" tries
            // "--offline" as the seed and fails. The increment keeps the loop from reading it
            // again as an option.
            value = arguments[++i];
        }
        // When a front-end's extra option has the same name as a shared one, the shared reader is
        // used.
        const bool good = reader != ValueOptions().end() ? reader->second(*value, options)
                                                         : extraReader->second(*value);
        if (!good) {
            return fail("bad value for " + name + ": \"" + *value + "\"");
        }
    }
    return options;
}

std::filesystem::path DefaultDataDirectory() {
    // A variable that is set but empty counts as not set, here and for HOME; otherwise the folder
    // would become a relative path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "topten";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "topten";
    }
    return "topten-data";
}

}  // namespace topten
