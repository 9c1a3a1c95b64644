// SoundManager: effects through one-shots, and the per-frame choice of the music track.
#include "audio/SoundManager.h"

#include "data/GameDataManager.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"

namespace topten {

void SoundManager::Start() {
    ClaimInstance(instance, this);
}

// Touches the source only when the switch or the wanted track changed.
void SoundManager::Update() {
    // Looked up anew each frame. Without a source, isBgMusicOn stays as it is, so a switch made
    // meanwhile is applied once a source is there.
    AudioSource* source = musicSource();
    if (!source) {
        return;
    }
    if (GameDataManager::isMusicOn()) {
        // isBgMusicOn is the state last applied to the source, not the player's setting; SetMute
        // is called only when the two differ.
        if (!isBgMusicOn) {
            isBgMusicOn = true;
            source->SetMute(false);
        }
        const std::string& wanted =
            gameScreen && gameScreen->activeSelf() ? gamePlayMusic : MenuMusic;
        // Comparing clips keeps Play from restarting the track every frame. The choice is skipped
        // while music is off, so a screen change made then takes effect in the first frame after
        // it is switched on.
        if (source->clip() != wanted) {
            source->SetClip(wanted);
            source->Play();
        }
    } else if (isBgMusicOn) {
        isBgMusicOn = false;
        source->SetMute(true);
    }
}

void SoundManager::BtnClickPlay() {
    PlaySoundClip(btnClick);
}

void SoundManager::CorrectAnswerPlay() {
    PlaySoundClip(correctAnswer);
}

void SoundManager::WrongAnswerPlay() {
    PlaySoundClip(wrongAnswer);
}

void SoundManager::LevelCompleteSoundPlay() {
    PlaySoundClip(levelComplete);
}

void SoundManager::Power1ClickSoundPlay() {
    PlaySoundClip(power1Click);
}

void SoundManager::Power2ClickSoundPlay() {
    PlaySoundClip(power2Click);
}

void SoundManager::Power3ClickSoundPlay() {
    PlaySoundClip(power3Click);
}

void SoundManager::LetterRevealSoundPlay() {
    PlaySoundClip(letterReveal);
}

void SoundManager::KyboardTypingSoundPlay() {
    PlaySoundClip(keyboardTypeSound);
}

void SoundManager::CoinAwardedSoundPlay() {
    PlaySoundClip(coinAwardedSound);
}

// The switch is read at each call, so a change applies to the next effect. A clip left unnamed in
// the scene is simply silent.
void SoundManager::PlaySoundClip(const std::string& clip) {
    if (GameDataManager::isSoundOn() && !clip.empty()) {
        engine().audio().PlayOneShot(clip, 1.0f);
    }
}

AudioSource* SoundManager::musicSource() const {
    return view().GetBehaviour<AudioSource>();
}

}  // namespace topten
