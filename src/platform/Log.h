// Log: the game's two-level log. Every line goes to the console and stays readable by tests and
// by the headless front-end until it is taken. A line longer than kMaxLineBytes is cut there (at a
// character boundary) and says how much was left out, so no value can flood the log.
#pragma once

#include <cstddef>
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

    explicit Log(bool console = true) : console_(console) {}

    void Plain(std::string_view text);
    void Error(std::string_view text);

    // Lines logged since the last Take(), oldest first; the buffer is emptied.
    std::vector<LogLine> Take();
    // Every line logged since the log was made (tests read it without disturbing Take()).
    const std::vector<LogLine>& All() const { return all_; }
    // Console echo can be silenced, e.g. when stdout carries the automation protocol.
    void SetConsole(bool on) { console_ = on; }

  private:
    void Write(LogLevel level, std::string_view text);

    std::vector<LogLine> pending_;
    std::vector<LogLine> all_;
    bool console_ = true;
};

}  // namespace topten
