// ChildProcess: a program under test run as a child, its stdout read through a pipe a line at a
// time with a time-out, its stdin optionally a pipe too, and ended for certain by the owner.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace topten::test {

struct ChildSetup {
    std::vector<std::string> arguments = {};  // the program's path first
    bool pipeInput = false;                   // stdin from WriteLine; /dev/null otherwise
    std::filesystem::path errorFile = {};     // where stderr goes; empty: the test's own stderr
    std::vector<std::pair<std::string, std::string>> environment = {};  // on top of the test's
};

class ChildProcess {
  public:
    explicit ChildProcess(ChildSetup setup);
    ~ChildProcess();  // SIGKILL when it still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }

    // The next line the child writes, without its newline; nullopt when none comes within
    // `limit` or its stdout closes first.
    std::optional<std::string> ReadLine(std::chrono::milliseconds limit);
    // All it writes until its stdout closes; what came when `limit` runs out first.
    std::string ReadToEnd(std::chrono::milliseconds limit);
    bool WriteLine(const std::string& line);
    void CloseInput();

    void Terminate();  // SIGTERM; Wait then sees it stop
    void Kill();       // SIGKILL, and wait for it
    // The exit status once it ends within `limit`; -1 when it ended by a signal, had to be
    // killed after `limit`, or has already been waited for.
    int Wait(std::chrono::milliseconds limit);

  private:
    // Reads what has arrived by `deadline` into the buffer; false on time-out or end of output.
    bool ReadMore(std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffered_;
};

}  // namespace topten::test
