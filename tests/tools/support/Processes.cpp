// Spawning and reaping the programs under test.
#include "support/Processes.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace topten::content::test_support {

namespace fs = std::filesystem;

namespace {

constexpr auto kStartPoll = std::chrono::milliseconds(50);
constexpr int kStartPolls = 600;  // 30 s, enough for a sanitizer build

// A file that is missing or still empty gives an empty string, which lets the server's start-up
// loop poll before there is any output.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts a program with stdout and stderr going to files; returns its pid or -1.
pid_t Spawn(const std::vector<std::string>& arguments, const fs::path& out, const fs::path& err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that reads its input gets end of file at once instead of waiting on the terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Truncating drops the output of an earlier run in the same scratch directory.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // The pointers borrow from arguments, which must stay unchanged until posix_spawn returns.
        // The cast is only for its signature, as it does not write to the strings.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    // Does not search PATH, so the first argument must be a path to the program. Errors come back
    // as the return value, not through errno.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

int WaitForExit(pid_t pid) {
    int status = 0;
    // A signal can interrupt the wait without the child having ended, so it is repeated.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program killed by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The process id keeps test processes that run in parallel apart. Within one process, a second
// call with the same name deletes the first directory's contents.
fs::path FreshTempDir(std::string_view name) {
    const fs::path dir = fs::path(::testing::TempDir()) /
                         ("topten-tools-" + std::string(name) + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The output files have fixed names, so two programs must not run in the same scratch directory at
// once.
ProgramOutput RunProgram(const std::vector<std::string>& arguments, const fs::path& scratch) {
    const fs::path out = scratch / "program.out";
    const fs::path err = scratch / "program.err";
    ProgramOutput output;
    const pid_t pid = Spawn(arguments, out, err);
    if (pid < 0) {
        return output;
    }
    output.exitCode = WaitForExit(pid);
    // Read only after the program has ended, when its output is complete.
    output.out = ReadFile(out);
    output.err = ReadFile(err);
    return output;
}

ServerProcess::ServerProcess(const fs::path& binary, const fs::path& dataDir,
                             const fs::path& seedDir) {
    const fs::path out = dataDir.parent_path() / "server.out";
    // Port 0 lets the system pick a free port, so the real address is known only from the line the
    // server prints.
    pid_ = Spawn({binary.string(), "--data", dataDir.string(), "--host", "127.0.0.1", "--port", "0",
                  "--seed", seedDir.string()},
                 out, dataDir.parent_path() / "server.err");
    // Ends in one of three ways: a first line was printed, the server exited, or the polls ran
    // out. In the last case url_ stays unset but pid_ is kept, so the destructor still stops the
    // server.
    for (int poll = 0; pid_ > 0 && poll < kStartPolls; ++poll) {
        const std::string text = ReadFile(out);
        // Waits for the newline so that a half-written line is never parsed.
        if (const auto newline = text.find('\n'); newline != std::string::npos) {
            // Parsing without exceptions turns bad text into a value that is not an object, so
            // url_ is simply left unset.
            const auto line = nlohmann::json::parse(text.substr(0, newline), nullptr, false);
            if (line.is_object() && line.contains("listening") && line["listening"].is_string()) {
                url_ = line["listening"].get<std::string>();
            }
            return;
        }
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // The child has been reaped here and its id may be reused, so the destructor must not
            // signal it.
            pid_ = -1;  // it gave up before listening; its stderr says why
            return;
        }
        std::this_thread::sleep_for(kStartPoll);
    }
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Waits until the server has really ended, so it leaves no zombie and no longer uses its
        // data directory.
        WaitForExit(pid_);
    }
}

}  // namespace topten::content::test_support
