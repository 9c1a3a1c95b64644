// A process killed while it saves the player record over and over (once per frame, as the game
// coalesces them) leaves a complete document.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "CacheScene.h"
#include "data/GameDataManager.h"

namespace topten {
namespace {

constexpr int kKills = 50;
constexpr int kMaxSavesPerChild = 100000;  // a child nobody kills still stops

int LetterAt(int position) {
    return (position * 7) % 40;
}

// The child's save number n holds n coins and the letters LetterAt(0..n-1), so a document mixed
// from two saves, or cut short, does not pass.
bool IsOneWholeSave(const User& user) {
    const auto& letters = user.userLanguageUnlockDatas.at(0).UnlockedLettersIndexList;
    if (user.coins < 1 || static_cast<int>(letters.size()) != user.coins) {
        return false;
    }
    for (int i = 0; i < user.coins; ++i) {
        if (letters[i] != LetterAt(i)) {
            return false;
        }
    }
    return user.userLanguageUnlockDatas.size() == 12;
}

// Each round changes the record twice and asks for a save each time, as revealed letters do, and
// ends its frame, where the one save of the round is written.
[[noreturn]] void SaveForever(CacheScene& scene, int readyFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    User& user = *GameDataManager::user;
    auto& letters = user.userLanguageUnlockDatas[0].UnlockedLettersIndexList;
    letters.clear();
    for (int n = 1; n <= kMaxSavesPerChild; ++n) {
        letters.push_back(LetterAt(n - 1));
        scene.cache().SaveOfflineUserDataAtEndOfFrame();
        user.coins = n;
        scene.cache().SaveOfflineUserDataAtEndOfFrame();
        scene.engine().Frame(0);
        if (n == 1) {
            const char ready = 1;
            (void)!write(readyFd, &ready, 1);
            close(readyFd);
        }
    }
    _exit(0);
}

TEST(PlayerSaveCrashTest, KilledMidSaveLeavesACompleteReadableDocument) {
    CacheScene scene;
    scene.Start();
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMicroseconds(0, 8000);
    int largestSave = 0;

    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            SaveForever(scene, ready[1]);
        }
        close(ready[1]);
        char byte = 0;
        const bool childSaved = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(childSaved) << "the child died before its first save";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        std::optional<User> stored = scene.StoredUser();
        ASSERT_TRUE(stored) << "torn or missing: " << scene.ReadFile("userData.txt").value_or("");
        EXPECT_TRUE(IsOneWholeSave(*stored)) << *scene.ReadFile("userData.txt");
        largestSave = std::max(largestSave, stored->coins);
    }
    // The kills did land amid a stream of saves, not only after the first.
    EXPECT_GT(largestSave, 1);
}

}  // namespace
}  // namespace topten
