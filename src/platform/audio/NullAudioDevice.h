#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace platform::audio {

// A device without output, for headless runs and machines without sound: what would
// play is logged as "audio: play NAME" and kept, in order. A sound played once has ended
// as soon as it starts; a looping one and the music count as playing until stopped.
class NullAudioDevice : public AudioDevice {
public:
    // A looping sound that counts as playing.
    struct Sound {
        std::string name;
        double volume = 1;
    };

    void setVolume(double volume) override { _volume = volume; }
    double volume() const { return _volume; }
    SoundId playSound(const std::string& path, const std::string& name, bool loop, double volume) override;
    void setSoundVolume(SoundId sound, double volume) override;
    void stopSound(SoundId sound) override { _looping.erase(sound); }
    bool playing(SoundId sound) const override { return _looping.count(sound) > 0; }
    bool playMusic(const std::string& path, const std::string& name) override;
    void stopMusic() override { _music.clear(); }
    std::string music() const override { return _music; }
    // The names of the sounds and music played, in order.
    const std::vector<std::string>& played() const { return _played; }
    // The looping sounds playing now, by their start.
    const std::map<SoundId, Sound>& looping() const { return _looping; }

private:
    double _volume = 1;
    std::string _music;
    std::vector<std::string> _played;
    std::map<SoundId, Sound> _looping;
    SoundId _last = 0;
};

}  // namespace platform::audio
