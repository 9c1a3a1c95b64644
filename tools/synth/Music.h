// Music: the two background loops, composed bar by bar from a chord progression with pad,
// bass, arpeggio, melody and (for gameplay) light drums. Each track loops: its length is a
// whole number of bars, and what rings past the end is folded onto the start.
#pragma once

#include "Track.h"

namespace topten::synth {

// 98 beats a minute, 16 bars in C major (40 s): calm, for the menus.
Track MenuMusic();
// 120 beats a minute, 16 bars in A minor (32 s): lighter and busier, for play.
Track GamePlayMusic();

}  // namespace topten::synth
