// Log: the game's two-level log. Every line goes to the console, and the last kKeptLines lines
// stay readable by tests and by the headless front-end, so a game left running for days does not
// grow without end. A line longer than kMaxLineBytes is cut there (at a character boundary) and
// says how much was left out, so no value can flood the log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace topten {

enum class LogLevel { Plain, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static constexpr std::size_t kMaxLineBytes = 4096;
    static constexpr std::size_t kKeptLines = 10000;

    explicit Log(bool console = true) : console_(console) {}

    void Plain(std::string_view text);
    void Error(std::string_view text);

    // Lines logged since the last Take() that are still kept, oldest first. `dropped`, when
    // given, receives how many lines logged since then were let go before this Take().
    std::vector<LogLine> Take(std::uint64_t* dropped = nullptr);
    // The kept lines, oldest first (tests read them without disturbing Take()).
    const std::deque<LogLine>& All() const { return kept_; }
    // How many lines were ever logged; line n (counting from 0) is kept while n >= FirstKept().
    std::uint64_t Written() const { return written_; }
    std::uint64_t FirstKept() const { return written_ - kept_.size(); }
    // Console echo can be silenced, e.g. when stdout carries the automation protocol.
    void SetConsole(bool on) { console_ = on; }

  private:
    void Write(LogLevel level, std::string_view text);

    std::deque<LogLine> kept_;
    std::uint64_t written_ = 0;
    std::uint64_t taken_ = 0;  // lines before this one have been taken or let go
    bool console_ = true;
};

}  // namespace topten
