// The consent step over the stand-in consent service: the form shown only while consent is
// required, no advertisement over it, the remembered choice, and errors that end the step.
#include <gtest/gtest.h>

#include "RewardsScene.h"
#include "platform/Files.h"
#include "rewards/AdManager_Admob.h"
#include "rewards/GDPRScript.h"

namespace topten {
namespace {

TEST(ConsentStep, FormIsLoadedAlwaysAndShownOnlyWhileRequired) {
    struct Case {
        const char* answer;
        bool shown;
    };
    for (const Case& c :
         {Case{"obtained", false}, Case{"not-required", false}, Case{"required", true}}) {
        SCOPED_TRACE(c.answer);
        RewardsScene scene("consent");
        scene.consentAnswer = c.answer;
        scene.Start();
        scene.Run(0.1);
        EXPECT_NE(GDPRScript::instance->_consentForm, nullptr);
        EXPECT_EQ(GDPRScript::instance->IsFormShown(), c.shown);
        EXPECT_EQ(scene.consent().FormShown(), c.shown);
        EXPECT_EQ(scene.Shown("StandInConsentForm"), c.shown);
    }
}

TEST(ConsentStep, NoAdvertisementCoversTheFormAndTheChoiceIsKept) {
    RewardsScene scene("consent-required");
    scene.consentAnswer = "required";
    scene.Start();
    scene.Run(0.1);
    ASSERT_TRUE(scene.consent().FormShown());
    // With the advertisement known to be ready, only the open form can explain why the request
    // below shows nothing.
    ASSERT_TRUE(AdManager_Admob::instance->IsRewardedAdLoaded());

    int rewards = 0;
    AdManager_Admob::instance->ShowRewardedVideoAd([&rewards] { ++rewards; });
    AdManager_Admob::instance->ShowInterstitialAd();
    scene.Run(0.1);
    EXPECT_FALSE(scene.ads().Showing());
    EXPECT_TRUE(AdManager_Admob::instance->IsRewardedAdLoaded());  // kept for later

    ASSERT_TRUE(scene.consent().Choose(false));
    scene.Run(0.1);
    EXPECT_FALSE(GDPRScript::instance->IsFormShown());
    // The false choice counts as obtained too, so the form is no longer required.
    EXPECT_EQ(scene.consent().GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_FALSE(scene.Shown("StandInConsentForm"));  // reloaded, not shown again
    EXPECT_NE(GDPRScript::instance->_consentForm, nullptr);
    AdManager_Admob::instance->ShowRewardedVideoAd([&rewards] { ++rewards; });
    EXPECT_TRUE(scene.ads().Showing());

    // The next start remembers the choice.
    scene.Start();
    scene.Run(0.1);
    // The scene's answer is still "required", so the form stays away only because the earlier
    // choice was kept.
    EXPECT_FALSE(scene.consent().FormShown());
    EXPECT_EQ(scene.consent().GetConsentStatus(), ConsentStatus::Obtained);
}

TEST(ConsentStep, ErrorsAreLoggedAndEndTheStep) {
    enum class Failing { Update, Load, Dismissal };
    for (Failing failing : {Failing::Update, Failing::Load, Failing::Dismissal}) {
        SCOPED_TRACE(static_cast<int>(failing));
        RewardsScene scene("consent-error");
        scene.consentAnswer = "required";
        // Build is used instead of Start so that the error can be set before the consent step's
        // first frame.
        scene.Build();
        const FormError error{7, "consent went wrong"};
        if (failing == Failing::Update) {
            scene.consent().FailNext(error);
        }
        scene.Frame();  // the consent step starts
        scene.Frame();  // the information update answers
        // FailNext hits the service's next operation, so its place among the frames selects the
        // step: before the first frame the update, here the load, and once the form is up the
        // dismissal.
        if (failing == Failing::Load) {
            ASSERT_TRUE(scene.consent().IsConsentFormAvailable());
            scene.consent().FailNext(error);
        }
        scene.Run(0.1);
        if (failing == Failing::Dismissal) {
            ASSERT_TRUE(scene.consent().FormShown());
            scene.consent().FailNext(error);
            scene.consent().Choose(true);
        }
        scene.Run(0.1);
        EXPECT_TRUE(scene.Logged(LogLevel::Error, "consent went wrong"));
        EXPECT_FALSE(scene.consent().FormShown());
        EXPECT_FALSE(GDPRScript::instance->IsFormShown());
        // A failed update or load leaves no form to hold; after a failed dismissal the manager
        // still has one.
        EXPECT_EQ(GDPRScript::instance->_consentForm != nullptr, failing == Failing::Dismissal);
        // Advertisements go on regardless.
        EXPECT_TRUE(AdManager_Admob::instance->IsRewardedAdLoaded());
    }
}

}  // namespace
}  // namespace topten
