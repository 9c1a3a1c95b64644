// StandInOverlays: layout and look of the stand-in advertisement and consent form.
#include "scene/StandInOverlays.h"

#include <utility>

#include "platform/View.h"
#include "scene/CanvasScaler.h"
#include "scene/LandscapePanel.h"
#include "scene/SceneLook.h"

namespace topten {

namespace {

// Builds two overlays, an advertisement card and a consent form, from the same pieces. AddCard
// makes the shade, the scaled canvas and the card, and returns just the card; each builder then
// fills it by distances from its top and bottom edges. The builders climb back from the card to
// the overlay for their result, so they depend on that nesting. Both overlays come back hidden,
// with the callbacks already moved into their buttons.
constexpr Color kAdCard{0.93f, 0.95f, 0.99f, 1};
constexpr Color kAdBand{0.42f, 0.28f, 0.78f, 1};
constexpr Color kMuted{0.35f, 0.38f, 0.50f, 1};

// The shade over the whole screen, its scaled canvas and a card in the middle of it.
View& AddCard(View& root, const char* name, Vec2 cardSize) {
    View& overlay = AddStretched(root, name);
    Paint(overlay, look::kShade, 0, true);
    overlay.SetActive(false);
    // The scaler sits on the canvas, not on the overlay, so the shade keeps the root's full extent
    // while the card is laid out in reference units.
    View& canvas = overlay.AddChild("canvas");
    canvas.AddBehaviour<CanvasScaler>();
    View& card = canvas.AddChild("card");
    card.size = cardSize;
    Paint(card, kAdCard, 40, true);
    card.AddBehaviour<LandscapePanel>();
    return card;
}

// Reads the card's width, so the card needs its size first: a 900 wide card gives a 780 wide line.
View& AddLine(View& card, const char* name, float fromTop, float height, std::string text,
              const char* font, int fontSize, Color color) {
    View& line = AddTopAnchored(card, name, fromTop, {card.size.x - 120, height});
    Write(line, std::move(text), font, fontSize, color);
    return line;
}

// Places the button by its bottom centre, measured from the card's bottom centre. A radius of 65,
// half the height of 130, rounds the ends fully. The caption's view is named after the button, as
// in "adCloseBtnText".
View& AddCardButton(View& card, const char* name, Color color, const char* caption, float x,
                    float fromBottom, std::function<void()> onClick) {
    View& button =
        AddButton(card, name, color, caption, std::string(name) + "Text", std::move(onClick));
    button.anchorMin = button.anchorMax = {0.5f, 0};
    button.pivot = {0.5f, 0};
    button.localPosition = {x, fromBottom, 0};
    button.size = {380, 130};
    button.image->cornerRadius = 65;
    return button;
}

}  // namespace

StandInAdOverlay BuildStandInAdOverlay(View& root, std::function<void()> onClick,
                                       std::function<void()> onClose) {
    View& card = AddCard(root, "StandInAd", {900, 1300});
    // The card is a plain view until this creates its button part; the handler can be set only
    // after it.
    card.button.emplace();
    card.button->onClick = std::move(onClick);

    View& band = AddTopAnchored(card, "adBand", 0, {900, 420});
    Paint(band, kAdBand, 40);
    Write(AddStretched(band, "adBrandText", {80, 0}), "Your Game Here", look::kDisplay, 84,
          look::kWhite);

    StandInAdOverlay views;
    // The card's parent is the canvas, and the canvas's parent is the overlay that is shown and
    // hidden.
    views.overlay = card.parent()->parent();
    views.titleText = &AddLine(card, "adTitleText", 480, 110, "Stand-in advertisement", look::kBold,
                               60, look::kInk);
    AddLine(card, "adNoteText", 600, 170,
            "The desktop stand-in of the ad network shows this card in place of a real "
            "advertisement.",
            look::kRegular, 38, kMuted);
    views.countdownText =
        &AddLine(card, "adCountdownText", 820, 110, "", look::kBold, 56, look::kAccent);

    View& close = AddCardButton(card, "adCloseBtn", look::kInk, "Close", 0, 70, std::move(onClose));
    views.closeBtn = &close;
    return views;
}

View& BuildStandInConsentOverlay(View& root, std::function<void()> onAccept,
                                 std::function<void()> onDecline) {
    View& card = AddCard(root, "StandInConsentForm", {940, 1100});
    AddLine(card, "consentTitleText", 80, 110, "Your privacy", look::kBold, 64, look::kInk);
    AddLine(card, "consentBodyText", 230, 420,
            "This game and its advertising partners would like to use data from your device "
            "to show you advertisements and to measure them. You can change your choice at "
            "any time.",
            look::kRegular, 40, look::kInk);
    AddLine(card, "consentNoteText", 700, 110, "Stand-in consent form", look::kRegular, 34, kMuted);
    // At 380 wide, the buttons centred on -220 and 220 span -410 to -30 and 30 to 410, which
    // leaves 60 between them and 60 to each side of the 940 wide card.
    AddCardButton(card, "consentDeclineBtn", kMuted, "Decline", -220, 80, std::move(onDecline));
    AddCardButton(card, "consentAcceptBtn", look::kGo, "Accept", 220, 80, std::move(onAccept));
    return *card.parent()->parent();
}

}  // namespace topten
