#pragma once

#include <string>

#include "platform/audio/AudioDevice.h"

namespace platform::audio {

// A device without output, for headless runs and machines without sound: what would
// play is logged as "audio: play NAME", and the music counts as playing until stopped.
class NullAudioDevice : public AudioDevice {
public:
    void setVolume(double volume) override { _volume = volume; }
    double volume() const { return _volume; }
    bool playEffect(const std::string& path, const std::string& name) override;
    bool playMusic(const std::string& path, const std::string& name) override;
    void stopMusic() override { _music.clear(); }
    std::string music() const override { return _music; }

private:
    double _volume = 1;
    std::string _music;
};

}  // namespace platform::audio
