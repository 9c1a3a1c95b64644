// A test fixture: a server seeded with the fixture content, its admin secret and one signed-up
// player.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerHarness.h"

namespace topten::server::test {

class SeededServerTest : public testing::Test {
  protected:
    explicit SeededServerTest(std::vector<std::string> extraArgs = {})
        : server(dir.Path(), WithSeed(std::move(extraArgs))), api(server.Url()) {}

    void SetUp() override {
        ASSERT_TRUE(server.Started());
        admin = server.AdminSecret();
        player = api.SignUp();
        ASSERT_FALSE(player.empty());
    }

    TempDirectory dir;
    ServerProcess server;
    Api api;
    std::string admin;
    std::string player;

  private:
    static std::vector<std::string> WithSeed(std::vector<std::string> args) {
        args.insert(args.begin(), {"--seed", Fixture("seed").string()});
        return args;
    }
};

}  // namespace topten::server::test
