// StandInOverlays: the views the desktop stand-ins of the ad network and the consent service draw
// over the whole game: a full-screen advertisement (a card saying it is a stand-in, a countdown
// line, a close control) and the consent form (accept, decline). Each is a top-level view of the
// root, hidden until shown, with a shade over the whole screen that takes every hit, and a
// 1080 x 1920 canvas scaled to the screen like the game's own.
#pragma once

#include <functional>

namespace topten {

class View;

struct StandInAdOverlay {
    View* overlay = nullptr;        // "StandInAd"
    View* titleText = nullptr;      // "adTitleText"
    View* countdownText = nullptr;  // "adCountdownText"
    View* closeBtn = nullptr;       // "adCloseBtn"
};

// `onClick` is the card's press, `onClose` the close control's.
StandInAdOverlay BuildStandInAdOverlay(View& root, std::function<void()> onClick,
                                       std::function<void()> onClose);

// "StandInConsentForm" with "consentAcceptBtn" and "consentDeclineBtn".
View& BuildStandInConsentOverlay(View& root, std::function<void()> onAccept,
                                 std::function<void()> onDecline);

}  // namespace topten
