#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace game {

// The game's audio service as the loader's users see it: the global volume and sound
// effects played once. This build has no audio output, so the player keeps what it was
// asked to play, in order, for whoever shows or checks it; music, ambient sound and the
// effect channels belong to the sound services.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    // The global volume of all sound, 1 being full; kept between 0 and 1.
    double volume() const { return _volume; }
    void setVolume(double volume) { _volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0); }

    // Plays the sound file once as an effect.
    virtual void startPlaySound(const std::string& url) { _started.push_back(url); }
    const std::vector<std::string>& startedSounds() const { return _started; }

private:
    double _volume = 1;
    std::vector<std::string> _started;
};

}  // namespace game
