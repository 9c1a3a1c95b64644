// FileAnalytics: dependency checks completed on the next poll, events appended as JSON lines.
#include "platform/Analytics.h"

#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

namespace topten {

FileAnalytics::FileAnalytics(std::filesystem::path file, AnalyticsDependencyStatus checkResult)
    : file_(std::move(file)), checkResult_(checkResult) {}

void FileAnalytics::CheckAndFixDependencies(DependencyCheckDone done) {
    checksRequested_.push_back(std::move(done));
}

void FileAnalytics::Poll() {
    // A continuation may ask for another check; that one completes in a later poll.
    std::vector<DependencyCheckDone> due = std::exchange(checksRequested_, {});
    for (DependencyCheckDone& done : due) {
        done(checkResult_);
    }
}

void FileAnalytics::LogEvent(const std::string& name) {
    if (!collecting_) {
        return;
    }
    events_.push_back(name);
    if (file_.empty()) {
        return;
    }
    // Appending one whole line per event: a crash can lose at most the line being written.
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << nlohmann::json{{"event", name}}.dump() << '\n';
}

}  // namespace topten
