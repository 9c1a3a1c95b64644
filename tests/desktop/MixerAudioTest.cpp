// The mixer output on SDL's dummy audio device: clips load from the clip folder, and a clip whose
// file is missing or unreadable is logged once and stays silent while the others play.
#include "MixerAudio.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "support/TempDirectory.h"

namespace topten {
namespace {

int ErrorsMentioning(const Log& log, const std::string& clip) {
    int count = 0;
    for (const LogLine& line : log.All()) {
        count += line.level == LogLevel::Error && line.text.find(clip) != std::string::npos;
    }
    return count;
}

bool DeviceOpen(const Log& log) {
    for (const LogLine& line : log.All()) {
        if (line.text.starts_with("Sound is off")) {
            return false;
        }
    }
    return true;
}

TEST(MixerAudioTest, AMissingOrUnreadableClipIsLoggedOnceAndTheRestPlay) {
    test::TempDirectory dir;
    std::filesystem::copy_file(std::filesystem::path(TOPTEN_SOUNDS_DIR) / "btnClick.wav",
                               dir.Path() / "btnClick.wav");
    std::filesystem::copy_file(std::filesystem::path(TOPTEN_SOUNDS_DIR) / "MenuMusic.wav",
                               dir.Path() / "MenuMusic.wav");
    std::ofstream(dir.Path() / "wrongAnswer.wav") << "not a sound";
    Log log(false);
    {
        MixerAudio audio(dir.Path());
        audio.SetLog(log);
        ASSERT_TRUE(DeviceOpen(log)) << "the dummy device did not open";
        for (int i = 0; i < 3; ++i) {
            audio.PlayOneShot("btnClick", 1);
            audio.PlayOneShot("coinAwardedSound", 1);
            audio.PlayOneShot("wrongAnswer", 1);
            audio.PlayMusic("MenuMusic", true);
            audio.PlayMusic("gamePlayMusic", true);
        }
        audio.SetMusicVolume(0);
        audio.StopMusic();
    }
    SDL_Quit();  // what the program does at its end, after the mixer has gone
    EXPECT_EQ(ErrorsMentioning(log, "btnClick"), 0);
    EXPECT_EQ(ErrorsMentioning(log, "MenuMusic"), 0);
    EXPECT_EQ(ErrorsMentioning(log, "coinAwardedSound"), 1);
    EXPECT_EQ(ErrorsMentioning(log, "wrongAnswer"), 1);
    EXPECT_EQ(ErrorsMentioning(log, "gamePlayMusic"), 1);
}

}  // namespace
}  // namespace topten
