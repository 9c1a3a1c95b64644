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

namespace {

std::string Bounded(std::string_view text) {
    if (text.size() <= Log::kMaxLineBytes) {
        return std::string(text);
    }
    std::size_t cut = Log::kMaxLineBytes;
    // Back to the start of a UTF-8 sequence, so the line stays valid text.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size() - cut) +
           " more bytes)";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogLine line{level, Bounded(text)};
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
