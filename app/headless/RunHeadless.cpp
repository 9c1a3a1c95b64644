// RunHeadless: option parsing, the game's start and the read-answer loop.
#include "RunHeadless.h"

#include <cstdio>
#include <iostream>

#include "Commands.h"
#include "HeadlessGame.h"
#include "StartOptions.h"

namespace topten {

namespace {

constexpr int kBadStart = 2;

// The flush matters when stdout is a pipe: without it the answer could sit in the buffer while a
// script waits for it before sending its next command.
void WriteAnswer(const Answer& answer) {
    const std::string line = JsonLine(answer) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

int RunHeadless(const std::vector<std::string>& arguments) {
    std::string error;
    const std::optional<StartOptions> options = ParseStartOptions(arguments, &error);
    if (!options) {
        std::fprintf(stderr, "topten: %s\n", error.c_str());
        return kBadStart;
    }
    std::unique_ptr<HeadlessGame> game = HeadlessGame::Start(*options, &error);
    if (!game) {
        std::fprintf(stderr, "topten: %s\n", error.c_str());
        return kBadStart;
    }
    Commands commands(*game);
    std::string line;
    // The tests run left to right before each read, so after `quit` or a refused start no further
    // line is taken from the input.
    while (!game->startRefusal() && !commands.quitRequested() && std::getline(std::cin, line)) {
        WriteAnswer(commands.Run(line));
    }
    // Tested again because a refusal may also appear while a command runs its frames. That
    // command's answer has already been written, and the exit status then reports the refusal.
    if (game->startRefusal()) {
        std::fprintf(stderr, "topten: %s\n", game->startRefusal()->c_str());
        return kBadStart;
    }
    return 0;
}

}  // namespace topten
