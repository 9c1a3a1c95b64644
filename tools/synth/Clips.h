// Clips: the game's twelve clips by the names the sound manager knows them by, and their
// rendering to WAV files (NAME.wav).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace topten::synth {

struct ClipInfo {
    const char* name;
    bool music;  // a loop, rather than a one-shot effect
};

const std::vector<ClipInfo>& AllClips();

// The clip's WAV file bytes; empty for an unknown name.
std::string RenderClip(const std::string& name);

}  // namespace topten::synth
