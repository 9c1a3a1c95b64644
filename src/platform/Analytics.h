// Analytics: what the game asks of the analytics SDK.
//   Analytics     - interface: the asynchronous dependency check (its continuation runs in the
//                   frame loop, in a later frame), the collection switch, events by name
//   FileAnalytics - desktop stand-in: appends each event collected as one JSON line
//                   {"event": NAME} to a file (the data directory's "analytics.jsonl")
// The engine calls Poll() once per frame, beside the network callbacks.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace topten {

enum class AnalyticsDependencyStatus { Available, UnavailableOther };

// The SDK's own name of its standard sign-up event.
inline constexpr const char* kAnalyticsEventSignUp = "sign_up";

class Analytics {
  public:
    using DependencyCheckDone = std::function<void(AnalyticsDependencyStatus)>;

    virtual ~Analytics() = default;
    // Returns at once; `done` runs in a later frame's Poll().
    virtual void CheckAndFixDependencies(DependencyCheckDone done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void Poll() = 0;
};

class FileAnalytics : public Analytics {
  public:
    // An empty path keeps the events in memory only; `checkResult` is what the dependency check
    // reports (a stand-in has nothing to fix).
    explicit FileAnalytics(std::filesystem::path file, AnalyticsDependencyStatus checkResult =
                                                           AnalyticsDependencyStatus::Available);

    void CheckAndFixDependencies(DependencyCheckDone done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    // Dropped while collection is off, as the SDK does.
    void LogEvent(const std::string& name) override;
    void Poll() override;

    bool collecting() const { return collecting_; }
    // The events collected by this object, oldest first.
    const std::vector<std::string>& Events() const { return events_; }

  private:
    std::filesystem::path file_;
    AnalyticsDependencyStatus checkResult_;
    bool collecting_ = false;
    std::vector<DependencyCheckDone> checksRequested_;
    std::vector<std::string> events_;
};

}  // namespace topten
