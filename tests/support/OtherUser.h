// OtherUser: runs a check as the unprivileged user "nobody", for files the game may not read.
// Root reads every file whatever its mode, so a test that drops a read bit needs another user.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace topten::test {

// The user and group ids of "nobody"; nullopt when this process cannot become another user.
struct UserIds {
    unsigned uid;
    unsigned gid;
};
std::optional<UserIds> OtherUser();

// Runs `check` in a child process as that user and returns its result (0..255); nullopt when
// that cannot be done (then the test should skip with a message).
std::optional<int> RunAsOtherUser(const std::function<int()>& check);

// The command line that runs `arguments` as that user (through setpriv); empty when it cannot.
std::vector<std::string> AsOtherUser(std::vector<std::string> arguments);

// Hands `path` and everything under it to that user.
void GiveToOtherUser(const std::filesystem::path& path);

}  // namespace topten::test
