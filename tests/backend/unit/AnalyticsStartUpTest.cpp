// Analytics start-up: collection on after the dependency check of a later frame, and the sign-up
// event once per installation whatever the check reports.
#include <gtest/gtest.h>

#include "FakeBackend.h"
#include "backend/FirebaseAnalyticsInit.h"

namespace topten::test {
namespace {

std::unique_ptr<BackendScene> AnalyticsScene(const std::filesystem::path& directory,
                                             AnalyticsDependencyStatus check) {
    BackendSceneSetup setup;
    setup.dataDirectory = directory;
    setup.analytics = std::make_unique<FileAnalytics>(directory / "analytics.jsonl", check);
    setup.settings = FakeSettings();
    return std::make_unique<BackendScene>(std::move(setup));
}

FileAnalytics& Sdk(BackendScene& scene) {
    return static_cast<FileAnalytics&>(scene.engine().analytics());
}

TEST(FirebaseAnalyticsStartUp, LogsTheSignUpEventOnlyOnTheFirstStart) {
    for (const auto check :
         {AnalyticsDependencyStatus::Available, AnalyticsDependencyStatus::UnavailableOther}) {
        const TempDirectory directory(check == AnalyticsDependencyStatus::Available ? "ok"
                                                                                    : "problem");
        {
            auto first = AnalyticsScene(directory.Path(), check);
            first->Frame();
            EXPECT_FALSE(Sdk(*first).collecting()) << "the check answers in a later frame";
            first->Frame();
            EXPECT_TRUE(Sdk(*first).collecting());
            EXPECT_EQ(Sdk(*first).Events(), std::vector<std::string>{kAnalyticsEventSignUp});
            EXPECT_TRUE(FirebaseAnalyticsInit::isSignUpIn(first->engine().prefs()));
        }
        auto later = AnalyticsScene(directory.Path(), check);
        later->Frame();
        later->Frame();
        EXPECT_TRUE(Sdk(*later).collecting());
        EXPECT_TRUE(Sdk(*later).Events().empty());
    }
}

}  // namespace
}  // namespace topten::test
