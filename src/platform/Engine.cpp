// Engine: builds the services in a fixed order and runs the ten steps of a frame.
#include "platform/Engine.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>

#include "platform/Assert.h"
#include "platform/Files.h"

namespace topten {

namespace {

// Marks the frame in progress for as long as it lives.
class FrameGuard {
  public:
    explicit FrameGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~FrameGuard() { flag_ = false; }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;

  private:
    bool& flag_;
};

// An empty folder is passed on as an empty path; joining it with the name would instead put the
// file in the working directory.
std::unique_ptr<Analytics> DefaultAnalytics(const std::filesystem::path& dataDirectory) {
    return std::make_unique<FileAnalytics>(
        dataDirectory.empty() ? std::filesystem::path() : dataDirectory / "analytics.jsonl");
}

std::filesystem::path PreferencesFile(const std::filesystem::path& dataDirectory) {
    return dataDirectory.empty() ? std::filesystem::path() : dataDirectory / "prefs.json";
}

// Runs before the preferences are built: makes sure their folder exists and clears what a save
// cut short by a kill left behind, then hands on the log.
Log& CreateDataDirectory(Log& log, const std::filesystem::path& dataDirectory) {
    if (dataDirectory.empty()) {
        return log;
    }
    std::error_code ec;
    // The call also returns false, without an error, when the folder already exists, so only ec
    // tells a failure apart.
    if (!std::filesystem::create_directories(dataDirectory, ec) && ec) {
        log.Error("Cannot create the data directory " + dataDirectory.string() + ": " +
                  ec.message());
    }
    // Nothing of this engine writes in the folder yet: prefs_ waits for this function's result,
    // and analytics_ is built later still.
    if (const int removed = RemoveInterruptedWrites(dataDirectory); removed > 0) {
        log.Plain("Removed " + std::to_string(removed) +
                  " temporary file(s) of an interrupted save");
    }
    return log;
}

}  // namespace

// Tree order: a view's behaviours, then its children's, skipping inactive subtrees. Nothing is
// called while collecting, so the tree can be walked directly.
void Engine::CollectActive(View& view, std::vector<Behaviour*>& out) {
    if (!view.active_) {
        return;
    }
    for (const auto& behaviour : view.behaviours_) {
        out.push_back(behaviour.get());
    }
    for (const auto& child : view.children_) {
        CollectActive(*child, out);
    }
}

// Lists a view before its descendants, so an outer group is laid out before the groups nested in
// it. An inactive view hides its whole subtree.
void Engine::CollectLayoutGroups(View& view, std::vector<View*>& out) {
    if (!view.active_) {
        return;
    }
    if (view.layout && view.layout->enabled) {
        out.push_back(&view);
    }
    for (const auto& child : view.children_) {
        CollectLayoutGroups(*child, out);
    }
}

Engine::Engine(EngineOptions options)
    : log_(options.consoleLog),
      prefs_(PreferencesFile(options.dataDirectory),
             CreateDataDirectory(log_, options.dataDirectory)),
      wallClock_(options.wallClockStart),
      seed_(options.seed),
      random_(options.seed),
      rest_(options.rest ? std::move(options.rest) : std::make_unique<FakeRest>()),
      audio_(options.audio ? std::move(options.audio) : std::make_unique<RecordingAudio>()),
      analytics_(options.analytics ? std::move(options.analytics)
                                   : DefaultAnalytics(options.dataDirectory)),
      textMeasure_(options.textMeasure ? std::move(options.textMeasure)
                                       : std::make_unique<EstimatedTextMeasure>()),
      tweens_(clock_),
      sequences_(clock_),
      root_(new View(*this, nullptr, "root")) {
    audio_->SetLog(log_);
    device_.dataDirectory = options.dataDirectory;
    device_.screenWidth = options.screenWidth;
    device_.screenHeight = options.screenHeight;
    device_.safeArea = {0, 0, static_cast<float>(options.screenWidth),
                        static_cast<float>(options.screenHeight)};
}

// Behaviour's destructor stops its sequences through the engine, so the views are freed here while
// all members still exist. Views destroyed since the last frame are still waiting in
// destroyedViews_ and go next.
Engine::~Engine() {
    root_.reset();
    destroyedViews_.clear();
}

void Engine::Frame(double dt) {
    TOPTEN_ASSERT(!inFrame_, "Frame run from inside a frame: a step or callback ran the loop");
    TOPTEN_ASSERT(std::isfinite(dt) && dt >= 0, "a frame's time step must be a time");
    if (inFrame_) {
        return;
    }
    const FrameGuard guard(inFrame_);
    // A step that is no time (negative, infinite or not a number) moves nothing.
    const double step = std::isfinite(dt) && dt > 0 ? dt : 0;
    clock_.Advance(step);
    wallClock_.Advance(step);
    input_.HandleQueued(*root_);
    rest_->Poll();
    analytics_->Poll();
    if (advertising_) {
        advertising_->Poll();
    }
    if (consent_) {
        consent_->Poll();
    }
    RunStarts();
    RunUpdates();
    sequences_.ResumeDue();
    tweens_.Advance();
    std::vector<View*> groups;
    CollectLayoutGroups(*root_, groups);
    for (View* group : groups) {
        ApplyHorizontalLayout(*group);
    }
    sequences_.ResumeEndOfFrame();
    // Freeing a view runs behaviour destructors, which may destroy more; loop until none is left.
    while (!destroyedViews_.empty()) {
        auto freeing = std::move(destroyedViews_);
        destroyedViews_.clear();
    }
    sequences_.RemoveFinished();
}

void Engine::RunStarts() {
    std::vector<Behaviour*> behaviours;
    CollectActive(*root_, behaviours);
    // An earlier Start may have deactivated or destroyed a later view, so activity is checked
    // again. The pointers themselves stay valid, as destroyed views are not freed until the end of
    // the frame.
    for (Behaviour* behaviour : behaviours) {
        if (!behaviour->started_ && behaviour->view_->activeInHierarchy()) {
            // Set before the call, so a Start that throws is not repeated.
            behaviour->started_ = true;
            behaviour->Start();
        }
    }
}

// Takes a new snapshot, which can include behaviours added during RunStarts. Their started_ is
// still false, so they are skipped until the next frame has started them.
void Engine::RunUpdates() {
    std::vector<Behaviour*> behaviours;
    CollectActive(*root_, behaviours);
    for (Behaviour* behaviour : behaviours) {
        if (behaviour->started_ && behaviour->view_->activeInHierarchy()) {
            behaviour->Update();
        }
    }
}

// Tweens and input may still refer to the view. Sequences need nothing here, since each Behaviour
// stops its own.
void Engine::ViewDestroyed(View& view) {
    tweens_.CancelAll(view);
    input_.Forget(view);
}

}  // namespace topten
