// Clips: names, recipes and mastering.
#include "Clips.h"

#include "Dsp.h"
#include "Effects.h"
#include "Master.h"
#include "Music.h"
#include "Wav.h"

namespace topten::synth {

namespace {

// Keeps one table that pairs each clip's name and music flag with the function that composes its
// track. AllClips copies the names and flags out of it, while RenderClip looks a name up, calls
// that row's function and encodes the mastered samples as a WAV. A new row is therefore enough to
// make a clip both listed and renderable.
struct Recipe {
    ClipInfo info;
    Track (*render)();
};

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes{
        {{"btnClick", false}, ButtonClick},           {{"correctAnswer", false}, CorrectAnswer},
        {{"wrongAnswer", false}, WrongAnswer},        {{"letterReveal", false}, LetterReveal},
        {{"power1Click", false}, Power1Click},        {{"power2Click", false}, Power2Click},
        {{"power3Click", false}, Power3Click},        {{"levelComplete", false}, LevelComplete},
        {{"keyboardTypeSound", false}, KeyboardType}, {{"coinAwardedSound", false}, CoinAwarded},
        {{"gamePlayMusic", true}, GamePlayMusic},     {{"MenuMusic", true}, MenuMusic},
    };
    return recipes;
}

}  // namespace

const std::vector<ClipInfo>& AllClips() {
    static const std::vector<ClipInfo> clips = [] {
        std::vector<ClipInfo> infos;
        for (const Recipe& recipe : Recipes()) {
            infos.push_back(recipe.info);
        }
        return infos;
    }();
    return clips;
}

std::string RenderClip(const std::string& name) {
    for (const Recipe& recipe : Recipes()) {
        // Compares characters, not pointers, and case counts: "MenuMusic" is found, "menuMusic"
        // falls through to the empty result.
        if (name == recipe.info.name) {
            const Track track = recipe.render();
            return EncodeWav(recipe.info.music ? MasterLoop(track) : MasterEffect(track),
                             kSampleRate);
        }
    }
    return {};
}

}  // namespace topten::synth
