// SoundManager: the game's sound effects and background music. Each effect operation plays its
// clip once, over everything else, while sound is switched on. Every frame the music source on
// the manager's own view gets the gameplay track while the gameplay screen's view is active and
// the menu track otherwise, each started from its beginning when it takes over; while music is
// switched off the source is muted (not stopped) and keeps its track.
#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace topten {

class AudioSource;

class SoundManager : public Behaviour {
  public:
    static inline SoundManager* instance = nullptr;

    // Scene settings: the clips, by name.
    std::string btnClick;
    std::string correctAnswer;
    std::string wrongAnswer;
    std::string letterReveal;
    std::string power1Click;
    std::string power2Click;
    std::string power3Click;
    std::string levelComplete;
    std::string keyboardTypeSound;
    std::string coinAwardedSound;
    std::string gamePlayMusic;
    std::string MenuMusic;

  private:
    bool isBgMusicOn = true;

  public:
    View* gameScreen = nullptr;  // the gameplay screen's view; its own flag picks the track

    void Start() override;
    void Update() override;

    void BtnClickPlay();
    void CorrectAnswerPlay();
    void WrongAnswerPlay();
    void LevelCompleteSoundPlay();
    void Power1ClickSoundPlay();
    void Power2ClickSoundPlay();
    void Power3ClickSoundPlay();
    void LetterRevealSoundPlay();
    void KyboardTypingSoundPlay();
    void CoinAwardedSoundPlay();

  private:
    void PlaySoundClip(const std::string& clip);
    AudioSource* musicSource() const;
};

}  // namespace topten
