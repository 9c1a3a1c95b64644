// SafeAreaPanel: anchors from the safe area, and the subscription.
#include "screens/SafeAreaPanel.h"

#include "platform/Engine.h"
#include "screens/SafeAreaDetection.h"

namespace topten {

// Fits the view's anchors to the safe area, listening for changes only between OnEnable and
// OnDisable, and unsubscribes on destruction because the callback holds this object's pointer.
SafeAreaPanel::~SafeAreaPanel() {
    SafeAreaDetection::OnSafeAreaChanged.Unsubscribe(this);
}

void SafeAreaPanel::OnEnable() {
    if (!fitted_) {
        fitted_ = true;
        RefreshPanel(engine().device().safeArea);
    }
    SafeAreaDetection::OnSafeAreaChanged.Subscribe(
        this, [this](const Rect& safeArea) { RefreshPanel(safeArea); });
}

void SafeAreaPanel::OnDisable() {
    SafeAreaDetection::OnSafeAreaChanged.Unsubscribe(this);
}

void SafeAreaPanel::RefreshPanel(const Rect& safeArea) {
    const Device& device = engine().device();
    const auto width = static_cast<float>(device.screenWidth);
    const auto height = static_cast<float>(device.screenHeight);
    if (width <= 0 || height <= 0) {
        return;
    }
    // On a 1000 x 2000 screen, a safe area at y 100 that is 1000 wide and 1800 high gives anchors
    // (0, 0.05) and (1, 0.95).
    view().anchorMin = {safeArea.x / width, safeArea.y / height};
    view().anchorMax = {(safeArea.x + safeArea.width) / width,
                        (safeArea.y + safeArea.height) / height};
}

}  // namespace topten
