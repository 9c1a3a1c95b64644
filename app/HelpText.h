// HelpText: what `topten --help` prints: the window's keys and the options of both front-ends,
// the same as the README says.
#pragma once

namespace topten {

// Holds the whole help page as one raw string literal, so its line breaks, indents and quotation
// marks print just as typed. The text starts right after the opening parenthesis and ends with a
// line break, so printing it needs no extra newline. A closing parenthesis directly followed by a
// double quote would end the literal early and must not occur in it. Nothing ties the list to the
// parser: an option added to or renamed in ValueOptions, or a default changed in StartOptions, has
// to be changed here by hand.
inline constexpr const char* kHelpText =
    R"(usage: topten [options]              the game in a window
       topten --headless [options]   the automation protocol on stdin/stdout (docs/automation.md)

In the window: click or touch the controls; type answers on the on-screen keyboard or the
computer's (Enter submits, Backspace deletes); Escape goes back; F12 saves a screenshot into the
data directory.

Options:
  --data-dir DIR          the data directory (default: $XDG_DATA_HOME/topten, else
                          ~/.local/share/topten)
  --settings FILE         the settings file (default: settings/game.json beside the program)
  --database URL          the database root, ending in "/"
  --identity URL          the identity service's host
  --token-host URL        the host that refreshes tokens (default: the identity host)
  --api-key KEY           the identity service's web API key
  --offline               the device reports no network
  --system-language NAME  the device's language as an English name (default: the system's)
  --clock YYYY-MM-DDTHH:MM:SS  the local time at start
  --seed N                the seed of the random source
  --screen WxH            the screen size in pixels; the window's size in points (by default
                          where it was left, else the largest portrait window the display holds)
  --scale F               the window: desktop pixels per point (default: the display's scale)
  --safe-area X,Y,W,H     the screen's safe area in pixels, origin top-left
  --density F             screen pixels per dp (default 1)
  --fps N                 frames per second (the window: a cap)
  --ads fill|nofill       whether the stand-in ad network fills its advertisements
  --ad-load-delay S       seconds a stand-in advertisement takes to load
  --consent required|not-required|obtained  the stand-in consent service's answer
  --start-level G,P,L     open that level at once (the frontier level, or any when all are unlocked)
  --quit-after SECONDS    the window closes by itself
  --screenshot-on-exit FILE  the window saves its last frame as PNG
  --help                  this text
)";

}  // namespace topten
