#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace platform::audio {

// A device without output, for headless runs and machines without sound: what would
// play is logged as "audio: play NAME" and kept, in order, and the music counts as
// playing until stopped.
class NullAudioDevice : public AudioDevice {
public:
    void setVolume(double volume) override { _volume = volume; }
    double volume() const { return _volume; }
    bool playEffect(const std::string& path, const std::string& name) override;
    bool playMusic(const std::string& path, const std::string& name) override;
    void stopMusic() override { _music.clear(); }
    std::string music() const override { return _music; }
    // The names of the effects and music played, in order.
    const std::vector<std::string>& played() const { return _played; }

private:
    double _volume = 1;
    std::string _music;
    std::vector<std::string> _played;
};

}  // namespace platform::audio
