// Looking through the game's log from a test. Header-only, so a suite that has no game log need
// not link the engine.
#pragma once

#include <string>
#include <string_view>

#include "platform/Log.h"

namespace topten::test {

// Whether the log holds exactly this line at this level.
inline bool Logged(const Log& log, LogLevel level, std::string_view text) {
    for (const LogLine& line : log.All()) {
        if (line.level == level && line.text == text) {
            return true;
        }
    }
    return false;
}

// Whether a line at this level holds `part`.
inline bool LoggedContaining(const Log& log, LogLevel level, std::string_view part) {
    for (const LogLine& line : log.All()) {
        if (line.level == level && line.text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Every line of the log so far, one per line.
inline std::string LogText(const Log& log) {
    std::string text;
    for (const LogLine& line : log.All()) {
        text += line.text + "\n";
    }
    return text;
}

}  // namespace topten::test
