// HeadlessProcess: fork/exec with pipes, bounded reads, and the shared fixtures.
#include "HeadlessProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

namespace topten::headless::test {

namespace {

// Generous, for the sanitizer build on a busy machine.
constexpr auto kAnswerTimeout = std::chrono::seconds(60);
constexpr auto kExitTimeout = std::chrono::seconds(30);

}  // namespace

ScratchDir::ScratchDir() {
    std::random_device entropy;
    path_ = std::filesystem::temp_directory_path() /
            ("topten-headless-" + std::to_string(getpid()) + "-" + std::to_string(entropy()));
    std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

const std::vector<std::string> kSmallestCountries{"VATICAN CITY",
                                                  "MONACO",
                                                  "NAURU",
                                                  "TUVALU",
                                                  "SAN MARINO",
                                                  "LIECHTENSTEIN",
                                                  "MARSHALL ISLANDS",
                                                  "SAINT KITTS AND NEVIS",
                                                  "MALDIVES",
                                                  "MALTA"};

void SeedQuestionDocument(const std::filesystem::path& dataDir) {
    const Json level = {{"Answers", kSmallestCountries},
                        {"Question", "The 10 smallest countries"},
                        {"ShortQuestion", "Smallest countries"}};
    const Json document = {{"GamePacks", {{{"Packs", {{{"Levels", {level}}}}}}}},
                           {"languageName", "English"}};
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "CurrentQuestionData.txt") << document.dump();
}

std::vector<std::string> OfflineOptions(const std::filesystem::path& dataDir) {
    return {"--data-dir",
            dataDir.string(),
            "--offline",
            "--database",
            "http://127.0.0.1:1/",
            "--identity",
            "http://127.0.0.1:1",
            "--clock",
            "2024-05-01T10:00:00",
            "--seed",
            "7"};
}

HeadlessProcess::HeadlessProcess(const std::vector<std::string>& options,
                                 const std::filesystem::path& stderrFile) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        return;
    }
    std::vector<std::string> args{TOPTEN_BINARY, "--headless"};
    args.insert(args.end(), options.begin(), options.end());
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) {
            dup2(err, STDERR_FILENO);
        }
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
    signal(SIGPIPE, SIG_IGN);  // a child that died must fail the test, not end it
}

HeadlessProcess::~HeadlessProcess() {
    Finish();
}

std::string HeadlessProcess::ReadLine() {
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
    while (true) {
        if (const std::size_t end = buffered_.find('\n'); end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{fromChild_, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            return "";
        }
        char chunk[65536];
        const ssize_t got = read(fromChild_, chunk, sizeof chunk);
        if (got <= 0) {
            return "";
        }
        buffered_.append(chunk, static_cast<std::size_t>(got));
    }
}

std::string HeadlessProcess::SendRaw(const std::string& command) {
    if (toChild_ < 0) {
        return "";
    }
    const std::string line = command + "\n";
    if (write(toChild_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        return "";
    }
    return ReadLine();
}

Json HeadlessProcess::Send(const std::string& command) {
    return Json::parse(SendRaw(command), nullptr, false);
}

Json HeadlessProcess::State() {
    return Send("state")["state"];
}

int HeadlessProcess::Finish() {
    if (toChild_ >= 0) {
        close(toChild_);
        toChild_ = -1;
    }
    if (pid_ <= 0) {
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + kExitTimeout;
    int status = 0;
    pid_t done = 0;
    while ((done = waitpid(pid_, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (done == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        status = -1;
    }
    pid_ = -1;
    if (fromChild_ >= 0) {
        close(fromChild_);
        fromChild_ = -1;
    }
    return status == -1 ? -1 : (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

}  // namespace topten::headless::test
