// Letter: one tile of an answer row. A closed tile shows "_", an open one its character; opening
// pops the tile in after a delay, or shows it at once with a particle burst, and takes it out of
// the gameplay controller's pool of closed letters.
#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace topten {

struct TextLabel;

class Letter : public Behaviour {
  public:
    // A reveal delay of this value or more is no delay but the instant reveal with a burst.
    static constexpr float kInstantReveal = 50;

    TextLabel* myText = nullptr;  // the tile's own label
    std::string myValue;          // the tile's character
    bool isLetterOpen = false;

    void Start() override;

    // A space is open from the start; any other character shows "_" until revealed.
    void SetLetter(const std::string& letterValue);
    // What the tile shows now.
    std::string GetLetter() const;
    bool isOpen() const { return isLetterOpen; }
    // Opens the tile at once; only the animation waits for `delay`. A restoring reveal
    // (`isOpenOnStart`) is not recorded again for the replay.
    void ShowLetter(float delay, bool isOpenOnStart);

  private:
    void LinkLabel();
    void BurstParticles();
    Sequence DestroyAfter(View& burst, double seconds);
};

}  // namespace topten
