// SafeAreaPanel: keeps its view's anchors on the safe area, as fractions of the screen. Fitted
// when first enabled and then at every change of the safe area while enabled; its offsets stay
// as the scene set them.
#pragma once

#include "platform/Behaviour.h"
#include "platform/Device.h"

namespace topten {

class SafeAreaPanel : public Behaviour {
  public:
    ~SafeAreaPanel() override;

    void OnEnable() override;
    void OnDisable() override;

    void RefreshPanel(const Rect& safeArea);

  private:
    bool fitted_ = false;
};

}  // namespace topten
