// topten-synth: renders the game's sound effects and music loops.
//   topten-synth render DIR  - writes every clip as DIR/NAME.wav
//   topten-synth check DIR   - exit status 1 when a file in DIR differs from its render
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "Clips.h"

namespace {

using topten::synth::AllClips;
using topten::synth::ClipInfo;
using topten::synth::RenderClip;

// A file that cannot be opened reads as an empty string, so Check reports a missing clip as a
// difference. Binary mode keeps the bytes free of newline translation.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Render(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error code keeps this from throwing on a filesystem error; if the folder is unusable,
    // opening the first clip fails and is reported below.
    std::filesystem::create_directories(folder, ec);
    for (const ClipInfo& clip : AllClips()) {
        const std::filesystem::path file = folder / (std::string(clip.name) + ".wav");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << RenderClip(clip.name);
        // Flushing first pushes buffered bytes out, so a failed open or write shows here. Clips
        // already written stay in place.
        if (!out.flush()) {
            std::cerr << "topten-synth: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}

int Check(const std::filesystem::path& folder) {
    int status = 0;
    for (const ClipInfo& clip : AllClips()) {
        const std::filesystem::path file = folder / (std::string(clip.name) + ".wav");
        if (ReadFile(file) != RenderClip(clip.name)) {
            std::cerr << "topten-synth: " << file << " is not what the synthesiser renders\n";
            // Carries on after a mismatch so that one run lists every differing clip.
            status = 1;
        }
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Any other argument count leaves the command empty, which matches neither branch, so argv[2]
    // is read only when it exists.
    const std::string command = argc == 3 ? argv[1] : "";
    if (command == "render") {
        return Render(argv[2]);
    }
    if (command == "check") {
        return Check(argv[2]);
    }
    std::cerr << "usage: topten-synth render DIR\n       topten-synth check DIR\n";
    // Kept apart from the 1 that means a failed write or a mismatch.
    return 2;
}
