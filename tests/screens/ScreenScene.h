// ScreenScene: the real scene on a private data directory with the fake REST transport, a set
// wall clock and a fixed seed, for driving the screens the way a player does: taps go through
// the hit test, time passes in frames of 1/60 s.
#pragma once

#include <memory>
#include <string>

#include "StandInAdNetwork.h"
#include "data/QuestionsData.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "scene/GameSettings.h"
#include "support/GameRun.h"
#include "support/TempDirectory.h"

namespace topten {

// `games` games of `packs` packs of `levels` levels; level l of pack p of game g asks
// "Question g.p.l" (short "Short g.p.l") with the answers "Ann g.p.l" and "Bob".
QuestionsData NumberedQuestions(int games, int packs, int levels = 10);

class ScreenScene {
  public:
    static constexpr double kFrame = 1.0 / 60;

    explicit ScreenScene(const std::string& tag = "screens");
    ScreenScene(const ScreenScene&) = delete;
    ScreenScene& operator=(const ScreenScene&) = delete;

    // A new run of the game on the same directory at `now`: the first frame runs; the splash
    // is still shown.
    void Start(LocalDateTime now = {2024, 5, 1, 10, 0, 0});
    // Lets the splash hand over and the home screen finish its entry: buttons at rest, logo 10.
    void ToHome();
    // The question data and the current language's frontier.
    void Load(const QuestionsData& questions, int game = 0, int pack = 0, int level = 0);

    void Run(double seconds);
    View& Find(const std::string& path);  // "a/b": b is the first descendant of a named b
    // The view's button takes the tap at its centre (nothing covers it and it is interactable).
    bool Tappable(const std::string& path);
    // Taps the centre of the view and runs a frame; false when the tap did not reach its button.
    bool Tap(const std::string& path);
    // The pointer goes down at x1, moves to x2 over a few frames and goes up, at height y.
    void Swipe(float x1, float x2, float y = 1000);
    void PressBack();
    // Shows the gameplay screen of the selected level with its how-to-play pop-up put away.
    void OpenLevel();

    Engine& engine() { return run_.engine(); }
    int screenWidth = 1080, screenHeight = 1920;  // of the next Start
    float density = 1;                            // screen pixels per dp, from the next Start
    std::string systemLanguage = "English";       // the device's, from the next Start
    bool prefersLargerText = false;               // the device's, from the next Start
    // The stand-in ad network fills nothing and answers at once, so every interstitial asked for
    // finds none ready and makes one load request: differences of this count the requests.
    int interstitialRequests() { return run_.ads().InterstitialLoads(); }
    StandInAdNetwork& ads() { return run_.ads(); }
    GameSettings settings;
    StandInAdSettings adSettings{false, 0};  // of the next Start

  private:
    test::TempDirectory directory_;  // outlives the run that writes into it
    test::GameRun run_;
};

}  // namespace topten
