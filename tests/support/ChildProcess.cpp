// ChildProcess: fork/exec with pipes, bounded reads and a bounded wait.
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "support/WaitUntil.h"

// Starts a program with its output, and if asked its input, joined to the test by pipes, and makes
// sure it is gone when the owner is destroyed. ReadLine and ReadToEnd share one buffer, which
// ReadMore fills in chunks, so bytes that one call reads too far are there for the next. The
// process id is positive only while the child has not been waited for; Wait and Kill reset it to
// -1, after which Terminate and Kill do nothing. Each pipe end is likewise -1 once closed or when
// it was never opened.
extern char** environ;

namespace topten::test {

namespace {

// The test's environment with `changes` set, as NAME=VALUE entries.
std::vector<std::string> EnvironmentWith(
    const std::vector<std::pair<std::string, std::string>>& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        // An inherited entry gives way to a change of the same name, so the child does not see two
        // values. The "=" is part of the comparison: a change to PATH leaves an entry such as
        // PATHS=x alone.
        if (std::none_of(changes.begin(), changes.end(), [&](const auto& change) {
                return text.starts_with(change.first + "=");
            })) {
            entries.emplace_back(text);
        }
    }
    for (const auto& [name, value] : changes) {
        entries.push_back(name + "=" + value);
    }
    return entries;
}

// The pointers borrow the strings' memory, so `texts` must outlive them and stay unchanged until
// execve has run. The null at the end marks the end of the list for execve.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

void CloseIfOpen(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

}  // namespace

ChildProcess::ChildProcess(ChildSetup setup) {
    // Everything the child needs is made before the fork, so the child only calls what is safe
    // in a copy of a process that may have other threads.
    std::vector<char*> argv = Pointers(setup.arguments);
    std::vector<std::string> environment = EnvironmentWith(setup.environment);
    std::vector<char*> envp = Pointers(environment);
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    // Close-on-exec keeps these descriptors out of the started program; the copies dup2 makes do
    // not carry the flag, so stdin and stdout stay open there. On failure pid_ is still -1 and
    // Started() is false.
    if (pipe2(output, O_CLOEXEC) != 0) {
        return;
    }
    if (setup.pipeInput) {
        if (pipe2(input, O_CLOEXEC) != 0) {
            close(output[0]);
            close(output[1]);
            return;
        }
        signal(SIGPIPE, SIG_IGN);  // a child that died must fail the test, not end it
    } else {
        // input[1] stays -1 here, so toChild_ becomes -1 and WriteLine returns false.
        input[0] = open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    const int error =
        setup.errorFile.empty()
            ? -1
            : open(setup.errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that dies takes its child with it
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        if (error >= 0) {
            dup2(error, STDERR_FILENO);
        }
        execve(argv[0], argv.data(), envp.data());
        // Reached only when execve failed. _exit skips the exit handlers and stdio buffers copied
        // from the test. The parent still sees Started() as true and learns of the failure from
        // exit status 127.
        _exit(127);
    }
    // The parent gives up the child's ends. If it kept the write end of the output pipe, reading
    // would never reach the end of output after the child stopped.
    close(input[0]);
    close(output[1]);
    if (error >= 0) {
        close(error);
    }
    toChild_ = input[1];
    fromChild_ = output[0];
}

ChildProcess::~ChildProcess() {
    Kill();
    CloseIfOpen(toChild_);
    CloseIfOpen(fromChild_);
}

bool ChildProcess::ReadMore(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // poll takes whole milliseconds, so a remainder under one millisecond counts as time run out.
    pollfd ready{fromChild_, POLLIN, 0};
    if (fromChild_ < 0 || left.count() <= 0 ||
        poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
        return false;
    }
    char chunk[65536];
    const ssize_t got = read(fromChild_, chunk, sizeof chunk);
    if (got <= 0) {
        return false;
    }
    buffered_.append(chunk, static_cast<std::size_t>(got));
    return true;
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        // The buffer is searched before more is read: if "a\nb\n" arrives in one chunk, the second
        // call returns "b" without waiting. An unfinished last line stays buffered for ReadToEnd.
        if (const std::size_t end = buffered_.find('\n'); end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        if (!ReadMore(deadline)) {
            return std::nullopt;
        }
    }
}

std::string ChildProcess::ReadToEnd(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (ReadMore(deadline)) {
    }
    return std::exchange(buffered_, {});
}

// A write that takes only part of the text counts as a failure, just like an error or a closed
// pipe.
bool ChildProcess::WriteLine(const std::string& line) {
    const std::string text = line + "\n";
    return toChild_ >= 0 &&
           write(toChild_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

void ChildProcess::CloseInput() {
    CloseIfOpen(toChild_);
}

void ChildProcess::Terminate() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
    }
}

void ChildProcess::Kill() {
    if (pid_ > 0) {
        // SIGKILL cannot be caught or ignored, so the wait without a limit below does end, and it
        // leaves no zombie.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

int ChildProcess::Wait(std::chrono::milliseconds limit) {
    if (pid_ <= 0) {
        return -1;
    }
    int status = 0;
    // With WNOHANG waitpid returns 0 while the child still runs, so the loop asks again every 10
    // ms.
    const bool ended = WaitUntil([&] { return waitpid(pid_, &status, WNOHANG) != 0; }, limit,
                                 std::chrono::milliseconds(10));
    if (!ended) {
        Kill();
        return -1;
    }
    // The child has been reaped and the system may reuse its id, so the destructor must not signal
    // it any more.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace topten::test
