// A process killed at random moments while it buys hint after hint: the player file and the
// wallet, read back, show each hint given and paid, given and not yet paid, or neither, never
// paid without its letters; neither file is torn, and no hint the game finished buying is lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "PlayScene.h"
#include "data/CoinManager.h"
#include "data/GameDataManager.h"
#include "data/OfflineDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "platform/Files.h"
#include "platform/JsonRecord.h"

namespace topten {
namespace {

constexpr int kKills = 200;
constexpr int kLettersPerHint = 3;  // power-up 1, 1 coin each
constexpr int kStartCoins = 1000;

// Ten answers of 21 letters: 70 hints before the level is done.
const std::vector<std::string> kLongAnswers(10, "ABCDEFGHIJKLMNOPQRSTU");

// Buys power-up 1 again and again, one purchase a frame as a player's taps come; after each
// purchase's frame, its number goes to the parent.
[[noreturn]] void BuyForever(PlayScene& scene, int doneFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    GamePlayManager& gameplay = scene.gameplay();
    for (unsigned char bought = 1; scene.Pool() >= kLettersPerHint; ++bought) {
        gameplay.Power1Clicked();
        scene.engine().Frame(PlayScene::kFrame);
        (void)!write(doneFd, &bought, 1);
    }
    pause();  // the parent kills it
    _exit(0);
}

struct Figures {
    int kills = 0;
    int torn = 0;
    int older = 0;         // fewer hints on disk than the game had finished buying
    int paidNotGiven = 0;  // coins gone without the hint's letters in the player file
    int givenNotPaid = 0;  // allowed: the letters saved, the kill before the wallet's write
};

TEST(HintPurchaseCrashTest, AKillNeverLeavesAHintPaidWithoutItsLetters) {
    PlayScene scene("hints");
    scene.settings.initialCoins = kStartCoins;
    scene.WriteQuestions(UniformQuestions(1, 1, kLongAnswers));
    scene.Start();
    scene.Play(0, 0, 0);
    scene.gameplay().HideHowToPlayHelpPopUp();
    std::mt19937 random(20270102);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    Figures figures;
    int mostHints = 0;

    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE(round);
        // Every round starts from the same files: a fresh wallet and no letters opened.
        scene.engine().prefs().SetInt("Coins", kStartCoins);
        OfflineDataManager::instance->SaveOfflineUserData();
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(done[0]);
            BuyForever(scene, done[1]);
        }
        close(done[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        int finished = 0;
        unsigned char bought = 0;
        while (read(done[0], &bought, 1) == 1) {
            finished = bought;
        }
        close(done[0]);
        ++figures.kills;

        const std::optional<std::string> record = ReadWholeFile(scene.directory() / "userData.txt");
        const std::optional<std::string> prefs = ReadWholeFile(scene.directory() / "prefs.json");
        User stored("", 0);
        const nlohmann::json wallet = nlohmann::json::parse(prefs.value_or(""), nullptr, false);
        if (!record || !ReadJson(*record, stored).ok || !wallet.is_object() ||
            !wallet.contains("Coins")) {
            ++figures.torn;
            continue;
        }
        const int given =
            static_cast<int>(stored.userLanguageUnlockDatas.at(0).UnlockedLettersIndexList.size()) /
            kLettersPerHint;
        const int paid = kStartCoins - wallet["Coins"].get<int>();
        figures.older += (paid < finished || given < finished) ? 1 : 0;
        figures.paidNotGiven += paid > given ? 1 : 0;
        figures.givenNotPaid += given > paid ? 1 : 0;
        mostHints = std::max(mostHints, given);
    }
    std::cout << "kills " << figures.kills << ", torn " << figures.torn << ", older "
              << figures.older << ", paid-not-given " << figures.paidNotGiven
              << ", given-not-yet-paid " << figures.givenNotPaid << ", most hints " << mostHints
              << "\n";
    EXPECT_EQ(figures.torn, 0);
    EXPECT_EQ(figures.older, 0);
    EXPECT_EQ(figures.paidNotGiven, 0);
    EXPECT_GT(mostHints, 1) << "the kills landed amid the purchases, not only before them";
}

}  // namespace
}  // namespace topten
