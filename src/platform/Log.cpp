// Log: keeps every line for tests and the headless front-end, echoing it to the console.
#include "platform/Log.h"

#include <cstdio>

namespace topten {

void Log::Plain(std::string_view text) {
    Write(LogLevel::Plain, text);
}

void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

std::vector<LogLine> Log::Take() {
    std::vector<LogLine> lines;
    lines.swap(pending_);
    return lines;
}

void Log::Write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    if (console_) {
        if (level == LogLevel::Error) {
            std::fprintf(stderr, "[error] %s\n", line.text.c_str());
        } else {
            std::fprintf(stdout, "%s\n", line.text.c_str());
        }
    }
    pending_.push_back(line);
    all_.push_back(std::move(line));
}

}  // namespace topten
