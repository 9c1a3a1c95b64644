// Rotating the signing secret: players stay signed in. After --rotate-signing-secret the tokens of
// the previous secret still serve, a refresh swaps the old refresh token for a new one, and the
// identity keeps its own record; once the grace period is over only the new tokens serve.
#include <gtest/gtest.h>

#include "ServerHarness.h"

namespace topten::server::test {
namespace {

constexpr const char* kApiKey = "AIzaSyTopTenQuizLocalStandInKey00000000";
const std::string kRecord = "UserData/Android_rotation";

Reply Refresh(Api& api, const std::string& refreshToken) {
    return api.Send("POST", std::string("/v1/token?key=") + kApiKey,
                    "grant_type=refresh_token&refresh_token=" + refreshToken,
                    {{"Content-Type", "application/x-www-form-urlencoded"}});
}

TEST(KeyRotationTest, PlayersStaySignedInAcrossARotationAndKeepTheirRecord) {
    TempDirectory dir;
    const auto data = dir.Path() / "data";
    std::string oldId;
    std::string oldRefresh;
    {
        ServerProcess server(data);
        ASSERT_TRUE(server.Started());
        Api api(server.Url());
        oldId = api.SignUp(&oldRefresh);
        ASSERT_EQ(api.Put(At(kRecord, oldId), OwnedBy({{"coins", 7}}, oldId)).status, 200);
    }
    std::string newRefresh;
    {
        ServerProcess server(data, {"--rotate-signing-secret"});
        ASSERT_TRUE(server.Started());
        Api api(server.Url());
        EXPECT_EQ(api.Get(At(kRecord, oldId)).json["coins"], 7) << "the old id token serves";
        const Reply refreshed = Refresh(api, oldRefresh);
        ASSERT_EQ(refreshed.status, 200) << refreshed.body;
        newRefresh = refreshed.json["refresh_token"];
        EXPECT_NE(newRefresh, oldRefresh) << "swapped for one of the new secret";
        const std::string newId = refreshed.json["id_token"];
        EXPECT_EQ(api.Get(At(kRecord, newId)).json["coins"], 7) << "the same owner";
        EXPECT_EQ(api.Put(At(kRecord, newId), OwnedBy({{"coins", 8}}, newId)).status, 200);
        EXPECT_EQ(Refresh(api, newRefresh).json["refresh_token"], newRefresh);
    }
    EXPECT_EQ(std::filesystem::status(data / "previous-signing-secret").permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    {
        // The grace period over: only the new secret's tokens serve.
        ServerProcess server(data, {"--previous-secret-days", "0"});
        ASSERT_TRUE(server.Started());
        Api api(server.Url());
        EXPECT_EQ(Refresh(api, oldRefresh).status, 400);
        EXPECT_EQ(api.Get(At(kRecord, oldId)).status, 401);
        const Reply refreshed = Refresh(api, newRefresh);
        ASSERT_EQ(refreshed.status, 200) << refreshed.body;
        EXPECT_EQ(api.Get(At(kRecord, refreshed.json["id_token"])).json["coins"], 8);
    }
}

}  // namespace
}  // namespace topten::server::test
