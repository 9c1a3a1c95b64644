// The headless screenshot (SDL's software renderer) and the desktop window (SDL's accelerated
// renderer) draw the same picture of the game's screens: only edge pixels of text and curves,
// blended with different rounding, may differ, and then by little.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "AcceleratedTarget.h"
#include "SceneRenderer.h"
#include "SoftwarePicture.h"
#include "data/GameDataManager.h"
#include "gameplay/GamePlayManager.h"
#include "platform/Engine.h"
#include "scene/GameSettings.h"
#include "scene/Scene.h"
#include "screens/ScreenManager.h"
#include "screens/SplashScreen.h"
#include "support/GameRun.h"

namespace topten {
namespace {

// Takes the game to a chosen screen, draws the scene once with each renderer and compares the two
// pictures pixel by pixel. The fixture starts a run at the size of the accelerated target; a test
// then switches screens, lets game time pass and calls ExpectTheSamePicture, more than once if it
// wants several moments of one run. Both drawings read the same live views at the same clock time,
// so no frame may run between them. Compare reduces two surfaces to a Difference, and the limits
// on it are set where it is checked.
constexpr int kWidth = 540, kHeight = 960;
constexpr double kFrame = 1.0 / 60;

struct Difference {
    double mean = 0;      // over every channel of every pixel, 0..255
    double farShare = 0;  // of pixels with a channel more than kFar apart
    // The comparison is strictly greater, so a channel exactly 48 apart still counts as near.
    static constexpr int kFar = 48;
};

// Walks by a's width and height alone, so b must be at least as large, and both must hold 32-bit
// pixels with the same channel order. An empty picture would divide by zero.
Difference Compare(const SDL_Surface& a, const SDL_Surface& b) {
    Difference difference;
    long long sum = 0, far = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch);
        const auto* rowB =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch);
        for (int x = 0; x < a.w; ++x) {
            int largest = 0;
            // These are the three low bytes, the colour channels; the top byte, alpha in ARGB8888,
            // is left out.
            for (int shift : {0, 8, 16}) {
                const int d = std::abs(static_cast<int>((rowA[x] >> shift) & 0xFF) -
                                       static_cast<int>((rowB[x] >> shift) & 0xFF));
                sum += d;
                largest = std::max(largest, d);
            }
            // Adds 0 or 1, so a pixel counts once however many of its channels are far apart.
            far += largest > Difference::kFar;
        }
    }
    const double pixels = static_cast<double>(a.w) * a.h;
    difference.mean = static_cast<double>(sum) / (3 * pixels);
    difference.farShare = static_cast<double>(far) / pixels;
    return difference;
}

QuestionsData TenAnswers() {
    Level level;
    level.Question = "The 10 largest countries by total area";
    level.Answers = {"RUSSIA",    "CANADA", "UNITED STATES", "CHINA",      "BRAZIL",
                     "AUSTRALIA", "INDIA",  "ARGENTINA",     "KAZAKHSTAN", "ALGERIA"};
    QuestionsData questions;
    questions.GamePacks.resize(1);
    questions.GamePacks[0].Packs.resize(1);
    questions.GamePacks[0].Packs[0].Levels = {level};
    return questions;
}

class RendererParity : public testing::Test {
  protected:
    void SetUp() override {
        test::GameRunSetup setup;
        setup.engine.screenWidth = kWidth;
        setup.engine.screenHeight = kHeight;
        run_.Start(std::move(setup));
        SplashScreen::instance->Skip();
        // Set after Start, so it replaces whatever start-up put there, and before a test opens the
        // gameplay screen.
        GameDataManager::questionsData = TenAnswers();
    }

    void Run(double seconds) { run_.Run(seconds); }

    // Both pictures of the scene as it is now, compared.
    void ExpectTheSamePicture(const char* what) {
        // Skipping, like a failed ASSERT below, leaves only this helper; the test body carries on
        // with its next step.
        if (!target_.renderer()) {
            GTEST_SKIP() << "no accelerated renderer here: " << SDL_GetError();
        }
        SoftwarePicture software(kWidth, kHeight);
        ASSERT_TRUE(software.ok()) << software.error();
        software.Draw(run_.engine().root(), run_.engine().clock().time());

        SceneRenderer accelerated(target_.renderer());
        accelerated.Draw(run_.engine().root(), run_.engine().clock().time());
        std::string error;
        const SurfacePtr shown = ReadPicture(target_.renderer(), &error);
        ASSERT_TRUE(shown) << error;

        const Difference difference = Compare(*software.picture(), *shown);
        // 540 x 960 is 518,400 pixels, so a mean under 0.5 needs a channel sum below 777,600, and
        // a share under 0.002 allows at most 1,036 far pixels.
        EXPECT_LT(difference.mean, 0.5) << what;
        EXPECT_LT(difference.farShare, 0.002) << what;
        // The comparison sees a real difference: the scene against a black picture.
        SurfacePtr black(
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(black.get(), nullptr, SDL_MapRGBA(black->format, 0, 0, 0, 255));
        EXPECT_GT(Compare(*software.picture(), *black).mean, 10) << what;
    }

    AcceleratedTarget target_{kWidth, kHeight};
    test::GameRun run_;
};

TEST_F(RendererParity, HomeScreen) {
    ScreenManager::instance->ShowHomeScreen();
    Run(1);
    ExpectTheSamePicture("home");
}

TEST_F(RendererParity, GameplayWithItsHelpAndThenPlaying) {
    ScreenManager::instance->ShowGamePlayScreen();
    Run(2);
    ExpectTheSamePicture("gameplay with its help");
    GamePlayManager::instance->HideHowToPlayHelpPopUp();
    // The first answer in TenAnswers, so the submission opens a row for the next two pictures.
    GamePlayManager::instance->SetInputTextValue("RUSSIA");
    GamePlayManager::instance->SubmitAnswer();
    Run(0.3);  // tiles popping in, mid-scale
    ExpectTheSamePicture("gameplay with a row opening");
    Run(3);
    ExpectTheSamePicture("gameplay with a row open");
}

TEST_F(RendererParity, LevelCompleteScreen) {
    ScreenManager::instance->ShowGamePlayScreen();
    GamePlayManager::instance->HideHowToPlayHelpPopUp();
    Run(0.5);
    ScreenManager::instance->ShowLevelCompleteScreen();
    Run(2);
    ExpectTheSamePicture("level complete");
}

}  // namespace
}  // namespace topten
