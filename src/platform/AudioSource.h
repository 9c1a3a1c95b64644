// AudioSource: a music source on a view, playing one clip at a time through the engine's audio
// output. The clip and the mute flag can change at any time; looping and volume are set with
// the scene and apply from the next Play. Muting keeps the clip playing, silently.
#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace topten {

class AudioSource : public Behaviour {
  public:
    // Scene settings.
    bool loop = true;
    float volume = 1;

    const std::string& clip() const { return clip_; }
    // A new clip stops the one playing; Play starts it.
    void SetClip(const std::string& clip);
    // Starts the clip from its beginning (nothing without a clip).
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // The source's music ends with it.
    ~AudioSource() override;

  private:
    void ApplyVolume();

    std::string clip_;
    bool mute_ = false;
    bool playing_ = false;
};

}  // namespace topten
