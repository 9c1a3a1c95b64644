// GameRun: one run of the game for a scene test: the engine, the stand-in ad network and consent
// service when the test asks for them, and the scene, built in the order the front-ends use and
// torn down in the reverse order, so the old run's behaviours clear their instances before the
// next run's register theirs. The harnesses of the suites are built on it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "StandInAdNetwork.h"
#include "StandInConsent.h"
#include "platform/Engine.h"
#include "scene/GameSettings.h"
#include "scene/Scene.h"

namespace topten::test {

struct GameRunSetup {
    EngineOptions engine;                  // the console log is silenced
    std::optional<StandInAdSettings> ads;  // no ad network when absent
    // The stand-in consent service's answer, its choice kept in the data directory's
    // consent.json; no consent service when absent.
    std::optional<std::string> consent;
    GameSettings settings;
    std::function<void(Engine&)> prepare;  // runs before the scene is built (device, preferences)
};

class GameRun {
  public:
    static constexpr double kFrame = 1.0 / 60;

    GameRun() = default;
    ~GameRun() { Stop(); }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Stops the running one and builds a new run, without its first frame.
    void Build(GameRunSetup setup);
    // Build, then the first frame, in which every start step runs.
    void Start(GameRunSetup setup, double firstFrame = kFrame);
    void Stop();
    // The scene alone goes, or a new one is built on the same engine (the scene's own teardown).
    void StopScene() { scene_.reset(); }
    void StartScene(const GameSettings& settings);

    // Frames of kFrame, as many as make up `seconds` (rounded to the nearest frame).
    void Run(double seconds);

    // Of the running run; like pointers, they are usable from a const harness.
    Engine& engine() const { return *engine_; }
    Scene& scene() const { return *scene_; }
    StandInAdNetwork& ads() const { return *ads_; }
    StandInConsent& consent() const { return *consent_; }

  private:
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<StandInAdNetwork> ads_;
    std::unique_ptr<StandInConsent> consent_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace topten::test
