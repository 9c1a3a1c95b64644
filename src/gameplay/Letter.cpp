// Letter: the tile's states and its two reveal animations.
#include "gameplay/Letter.h"

#include "data/AccessibilityPreferences.h"
#include "gameplay/GamePlayManager.h"
#include "platform/Engine.h"

namespace topten {

namespace {

constexpr const char* kClosedMark = "_";
constexpr float kPopScale = 2.5f;
constexpr float kPopSeconds = 0.5f;
constexpr double kBurstSeconds = 0.5;

}  // namespace

void Letter::Start() {
    LinkLabel();
}

void Letter::LinkLabel() {
    if (!view().text) {
        view().text.emplace();
    }
    myText = &*view().text;
}

void Letter::SetLetter(const std::string& letterValue) {
    LinkLabel();
    myValue = letterValue;
    // Whole-string assignments: GCC 12 at -O3 warns falsely (-Wrestrict) on assigning a literal.
    if (letterValue == " ") {
        myText->text = std::string(" ");
        isLetterOpen = true;
    } else {
        myText->text = std::string(kClosedMark);
    }
}

std::string Letter::GetLetter() const {
    return myText ? myText->text : "";
}

void Letter::ShowLetter(float delay, bool isOpenOnStart) {
    LinkLabel();
    myText->text = myValue;
    Tweens& tweens = engine().tweens();
    if (delay < kInstantReveal) {
        // A tile revealed again while it still pops restarts its pop cleanly.
        tweens.CancelAll(view());
        view().localScale = {0, 0, 1};
        if (accessibility::ReduceMotion(engine())) {
            // Appears when its pop would begin, at its size: the reveal order keeps its pace.
            tweens.ScaleLocal(view(), {1, 1, 1}, 0, delay);
        } else {
            tweens.ScaleLocal(view(), {kPopScale, kPopScale, 1}, kPopSeconds, delay);
            tweens.ScaleLocal(view(), {1, 1, 1}, kPopSeconds, delay + kPopSeconds);
        }
    } else {
        BurstParticles();
    }
    isLetterOpen = true;
    if (GamePlayManager::instance) {
        GamePlayManager::instance->RemoveFromPool(*this, isOpenOnStart);
    }
}

void Letter::BurstParticles() {
    const GamePlayManager* manager = GamePlayManager::instance;
    if (!manager || !manager->particleBurstTemplate || !view().activeInHierarchy()) {
        return;
    }
    View& burst = view().AddCopy(*manager->particleBurstTemplate, "particleBurst");
    burst.localPosition = {0, 0, 0};
    if (burst.particles) {
        burst.particles->startTime = engine().clock().time();
    }
    burst.SetActive(true);
    StartSequence(DestroyAfter(burst, kBurstSeconds));
}

// The burst is the tile's child: should the tile go first, the burst and this wait go with it.
Sequence Letter::DestroyAfter(View& burst, double seconds) {
    co_await WaitSeconds(seconds);
    burst.Destroy();
}

}  // namespace topten
