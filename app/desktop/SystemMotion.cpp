// SystemMotion: GNOME's animation switch through gsettings, spawned with a pipe for its answer.
#include "SystemMotion.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

// Learns a desktop setting by running a child process and reading what it prints.
// DesktopPrefersReducedMotion only interprets the text its reader hands back, while ReadGSetting
// spawns the command, collects its output through ReadUntilClosed and reaps it. A failure on the
// way comes out as nullopt, which counts as no wish for calm.
extern char** environ;

namespace topten {

namespace {

constexpr int kAnswerMilliseconds = 1000;

// Everything the child writes to the pipe until it closes it, or none at the deadline.
std::optional<std::string> ReadUntilClosed(int pipe) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(kAnswerMilliseconds);
    std::string text;
    char buffer[256];
    while (true) {
        // Worked out anew on each pass, so a child that trickles its output cannot stretch the
        // wait past the one deadline.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd wait{pipe, POLLIN, 0};
        if (left <= 0 || poll(&wait, 1, static_cast<int>(left)) <= 0) {
            return std::nullopt;
        }
        const ssize_t got = read(pipe, buffer, sizeof buffer);
        if (got <= 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

bool DesktopPrefersReducedMotion(const SettingReader& read) {
    const std::optional<std::string> animations =
        read("org.gnome.desktop.interface", "enable-animations");
    // The printed value ends in a newline, so only its start is compared.
    return animations && animations->rfind("false", 0) == 0;
}

std::optional<std::string> ReadGSetting(const std::string& schema, const std::string& key) {
    int ends[2];
    // Close-on-exec keeps both pipe ends out of the spawned program; the copy that adddup2 puts on
    // its standard output stays open.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "gsettings", get = "get", schemaArgument = schema, keyArgument = key;
    char* arguments[] = {program.data(), get.data(), schemaArgument.data(), keyArgument.data(),
                         nullptr};
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "gsettings", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to go before the reading starts: while it is open the pipe never
    // reports its end, and the read would run to the deadline.
    close(ends[1]);
    if (spawned != 0) {
        close(ends[0]);
        return std::nullopt;  // no gsettings on this desktop
    }
    std::optional<std::string> answer = ReadUntilClosed(ends[0]);
    close(ends[0]);
    if (!answer) {
        // The waitpid below has no time limit, so a child that is still running must be ended
        // first.
        kill(child, SIGKILL);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;  // an unknown schema or key
    }
    return answer;
}

}  // namespace topten
