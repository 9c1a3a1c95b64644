// Log: keeps the last lines for tests and the headless front-end, echoing each to the console.
#include "platform/Log.h"

#include <cstdio>

namespace topten {

void Log::Plain(std::string_view text) {
    Write(LogLevel::Plain, text);
}

void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

std::vector<LogLine> Log::Take(std::uint64_t* dropped) {
    const std::uint64_t first = FirstKept();
    if (dropped) {
        *dropped = first > taken_ ? first - taken_ : 0;
    }
    const auto from = static_cast<std::ptrdiff_t>(taken_ > first ? taken_ - first : 0);
    std::vector<LogLine> lines(kept_.begin() + from, kept_.end());
    taken_ = written_;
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
    kept_.push_back(std::move(line));
    ++written_;
    if (kept_.size() > kKeptLines) {
        kept_.pop_front();
    }
}

}  // namespace topten
