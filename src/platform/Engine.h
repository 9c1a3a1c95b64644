// Engine: owns the scene and every service the game reaches, and runs the frame loop.
//   EngineOptions - what a front-end or test chooses (data folder, seed, services, screen)
//   Engine        - root(), log(), prefs(), device(), clock(), wallClock(), random(), tweens(),
//                   input(), rest(), audio(), analytics(), sequences(), textMeasure(),
//                   advertising(), consent()
// Frame(dt) runs, in this order:
//    1. advance the game clock and the wall clock by dt
//    2. handle the queued input (hits, pointer handlers, clicks, this frame's key states)
//    3. rest().Poll() (network callbacks), then analytics().Poll(), advertising()->Poll() and
//       consent()->Poll() (SDK continuations)
//    4. Start of every behaviour active in the hierarchy and not started yet (tree order)
//    5. Update of every started behaviour active in the hierarchy (tree order)
//    6. resume due sequences (WaitSeconds elapsed, NextFrame)
//    7. advance tweens
//    8. apply enabled horizontal layout groups
//    9. resume EndOfFrame sequences
//   10. free the views destroyed during the frame
// Any callback may create, destroy, activate or deactivate views, add behaviours or start
// sequences: each step walks a snapshot and skips what is no longer alive and active. A
// behaviour added during steps 4-5 starts in the next frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/Advertising.h"
#include "platform/Analytics.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Consent.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Rest.h"
#include "platform/Sequence.h"
#include "platform/TextMeasure.h"
#include "platform/Tween.h"
#include "platform/View.h"

namespace topten {

struct EngineOptions {
    std::filesystem::path dataDirectory;  // empty: preferences in memory only
    std::uint64_t seed = 1;
    std::unique_ptr<Rest> rest;          // FakeRest when null
    std::unique_ptr<AudioOutput> audio;  // RecordingAudio when null
    LocalDateTime wallClockStart;
    int screenWidth = 1080, screenHeight = 1920;
    bool consoleLog = true;
    // FileAnalytics writing dataDirectory / "analytics.jsonl" when null (in memory without one)
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<TextMeasure> textMeasure;  // EstimatedTextMeasure when null
};

class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void Frame(double dt);

    View& root() { return *root_; }
    Log& log() { return log_; }
    Preferences& prefs() { return prefs_; }
    Device& device() { return device_; }
    const GameClock& clock() const { return clock_; }
    WallClock& wallClock() { return wallClock_; }
    Random& random() { return random_; }
    // The seed the random source started from, for sources of their own that must not shift
    // the game's draws.
    std::uint64_t seed() const { return seed_; }
    Tweens& tweens() { return tweens_; }
    Input& input() { return input_; }
    Rest& rest() { return *rest_; }
    AudioOutput& audio() { return *audio_; }
    Analytics& analytics() { return *analytics_; }
    SequenceRunner& sequences() { return sequences_; }
    TextMeasure& textMeasure() { return *textMeasure_; }
    // The advertising and consent SDKs, owned by whoever installs them (they must outlive their
    // use here); null on a device without them.
    Advertising* advertising() { return advertising_; }
    Consent* consent() { return consent_; }
    void UseAdvertising(Advertising* sdk) { advertising_ = sdk; }
    void UseConsent(Consent* sdk) { consent_ = sdk; }

  private:
    friend class View;
    void ViewDestroyed(View& view);  // drops what refers to a destroyed view
    void RunStarts();
    void RunUpdates();
    static void CollectActive(View& view, std::vector<Behaviour*>& out);
    static void CollectLayoutGroups(View& view, std::vector<View*>& out);

    // Declaration order is construction order; the views go first on destruction, while the
    // services their behaviours use still exist.
    Log log_;
    Device device_;
    Preferences prefs_;
    GameClock clock_;
    WallClock wallClock_;
    std::uint64_t seed_;
    Random random_;
    std::unique_ptr<Rest> rest_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<Analytics> analytics_;
    Advertising* advertising_ = nullptr;
    Consent* consent_ = nullptr;
    std::unique_ptr<TextMeasure> textMeasure_;
    Input input_;
    Tweens tweens_;
    SequenceRunner sequences_;
    std::vector<std::unique_ptr<View>> destroyedViews_;  // freed at the end of the frame
    bool inFrame_ = false;
    std::unique_ptr<View> root_;
};

}  // namespace topten
