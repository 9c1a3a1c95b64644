// LevelCompleteScreenLayout: a modal card over the dimmed gameplay screen.
#include "scene/LevelCompleteScreenLayout.h"

#include <string>

#include "scene/LandscapePanel.h"
#include "scene/SceneLook.h"
#include "screens/LevelCompleteScreen.h"

namespace topten {

namespace {

constexpr float kRateButton = 150;

// Sizes and places follow from the middle star. For size 130 and y -90 the outer stars are 104
// wide and stand 136.5 to either side, while the middle one is raised by 15.6 to -74.4. The y
// counts from the picture's top edge, so negative values go down.
void AddStarRow(View& picture, float size, float y) {
    for (int i = 0; i < 3; ++i) {
        const bool middle = i == 1;
        View& star = AddIcon(picture, "star[" + std::to_string(i) + "]", Icon::Shape::Star,
                             look::kCoin, middle ? size : size * 0.8f);
        star.anchorMin = star.anchorMax = {0.5f, 1};
        star.localPosition = {static_cast<float>(i - 1) * size * 1.05f,
                              y + (middle ? size * 0.12f : 0), 0};
    }
}

// The words and the large stars are two views that each fill the whole picture and so lie over one
// another. Both are left active here, and the screen gets a pointer to each as well as to the
// picture around them.
void BuildPicture(View& card, LevelCompleteScreen& screen) {
    View& picture = AddTopAnchored(card, "levelCompleteImage", 50, {820, 420});
    View& words = AddStretched(picture, "levelCompleteTextSprite");
    AddStarRow(words, 130, -90);
    View& title = AddBottomAnchored(words, "levelCompleteWords", 10, {820, 230});
    Write(title, "LEVEL\nCOMPLETE!", look::kDisplay, 84, look::kAccent).bold = true;
    View& stars = AddStretched(picture, "levelCompleteStarsSprite");
    AddStarRow(stars, 220, -200);
    screen.levelCompleteImage = &picture;
    screen.levelCompleteTextSprite = &words;
    screen.levelCompleteStarsSprite = &stars;
}

// Both buttons call the same method and differ only in the flag, true for like and false for
// dislike. Centred 120 to either side of the middle and 150 wide, they leave a gap of 90 between
// them.
void BuildRating(View& card, LevelCompleteScreen& screen) {
    View& message = AddTopAnchored(card, "rateMessage", 510, {820, 80});
    Write(message, "", look::kBold, look::kBodySize, look::kInk);
    screen.rateMessage = &message;
    View& like = AddIconButton(card, "likeBtn", Icon::Shape::Like, look::kGo, kRateButton,
                               [&screen] { screen.RateBtnClicked(true); });
    like.anchorMin = like.anchorMax = {0.5f, 1};
    like.localPosition = {-120, -700, 0};
    View& dislike = AddIconButton(card, "dislikeBtn", Icon::Shape::Dislike, look::kStop,
                                  kRateButton, [&screen] { screen.RateBtnClicked(false); });
    dislike.anchorMin = dislike.anchorMax = {0.5f, 1};
    dislike.localPosition = {120, -700, 0};
    screen.likeBtn = &like;
    screen.dislikeBtn = &dislike;
}

}  // namespace

LevelCompleteScreen& BuildLevelCompleteScreen(View& parent) {
    View& screenView = AddStretched(parent, "LevelCompleteScreen");
    AddModalShade(screenView, "shade");
    View& card = AddAt(screenView, "card", {0.5f, 0.5f}, {0, 0}, {900, 1140});
    Paint(card, look::kPanel, look::kCardRadius, true);
    card.AddBehaviour<LandscapePanel>();
    // The behaviour has to exist before the card is filled, because BuildPicture and BuildRating
    // store their views in it and the buttons' handlers keep a reference to it.
    LevelCompleteScreen& screen = screenView.AddBehaviour<LevelCompleteScreen>();
    screen.screenId = ScreenManager::ScreenID::LevelComplete;
    BuildPicture(card, screen);
    BuildRating(card, screen);

    View& next = AddButton(card, "nextBtn", look::kGo, "", "nextText",
                           [&screen] { screen.PlayNextLevel(); });
    next.anchorMin = next.anchorMax = {0.5f, 0};
    // With the pivot on its lower edge the button stands 70 above the card's foot and would grow
    // upwards if made taller. The corner radius of 75 is half its height of 150, which makes the
    // ends round.
    next.pivot = {0.5f, 0};
    next.localPosition = {0, 70, 0};
    next.size = {560, 150};
    next.image->cornerRadius = 75;
    // Relies on AddButton making the label the button's first child; the arrow is added
    // afterwards.
    View& label = next.ChildAt(0);
    label.text->fontSize = look::kHeadingSize;
    KeepLabelBetween(label, 60, 120);           // left of the arrow
    label.text->minFontSize = look::kBodySize;  // a long word shrinks to fit
    // Centred 80 from the right edge and 64 wide, the arrow reaches 112 inwards, just short of the
    // 120 kept free of the label.
    View& arrow = AddIcon(next, "nextIcon", Icon::Shape::Next, look::kWhite, 64);
    arrow.anchorMin = arrow.anchorMax = {1, 0.5f};
    arrow.localPosition = {-80, 0, 0};
    screen.nextText = &label;
    screenView.SetActive(false);
    return screen;
}

}  // namespace topten
