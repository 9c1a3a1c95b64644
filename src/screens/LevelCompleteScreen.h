// LevelCompleteScreen: the overlay laid over the gameplay screen when every row of a level is
// found. Its set-up moves the game on to the next level (the level advance), pops the picture
// in, and offers a like and a dislike for the level just completed, after a second; one rating
// per showing. Its next-level button counts towards the interstitial and sets up the newly
// selected level.
#pragma once

#include "gameplay/LevelAdvance.h"
#include "screens/ScreenScript.h"

namespace topten {

class LevelCompleteScreen : public ScreenScript {
  public:
    static inline LevelCompleteScreen* instance = nullptr;

    // Scene settings. The two pictures are children of `levelCompleteImage`; English shows the
    // one with words, every other language the one with stars alone.
    View* levelCompleteImage = nullptr;
    View* levelCompleteStarsSprite = nullptr;
    View* levelCompleteTextSprite = nullptr;
    View* nextText = nullptr;
    View* rateMessage = nullptr;
    View* likeBtn = nullptr;
    View* dislikeBtn = nullptr;

    ~LevelCompleteScreen() override;

    void Start() override;

    void SetUp();
    void resetRatingButtons();
    void PlayAnimation();
    void RateBtnClicked(bool isPositive);
    void PlayNextLevel();
    void OnLanguageChangeEvent();

    // The level the rating buttons address: the selection as it was before the advance.
    LevelSelection CompletedLevel() const { return completed_; }

  private:
    Sequence ShowRatingButtonsLater();
    void SetRatingInteractable(bool interactable);

    LevelSelection completed_;
};

}  // namespace topten
