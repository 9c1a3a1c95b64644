// Commands: one line of the automation protocol in, one answer out. A command that fails
// changes nothing.
#pragma once

#include <string_view>

#include "JsonLine.h"

namespace topten {

class HeadlessGame;

class Commands {
  public:
    explicit Commands(HeadlessGame& game) : game_(game) {}

    Answer Run(std::string_view line);
    // Set by `quit`; the session then ends with status 0.
    bool quitRequested() const { return quit_; }

  private:
    HeadlessGame& game_;
    bool quit_ = false;
};

}  // namespace topten
