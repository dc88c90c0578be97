#pragma once

#include <memory>
#include <string>

namespace platform::audio {

// Where sound goes: effects played once and one music track that loops. Files are given
// by path; `name` is what the player asked for (the game's address), for the log.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // The global volume, 0 (silent) to 1 (full).
    virtual void setVolume(double volume) = 0;
    // Plays the file once; false when it could not be played (the reason is logged).
    virtual bool playEffect(const std::string& path, const std::string& name) = 0;
    // Replaces the music with the file, looping; false when it could not be played.
    virtual bool playMusic(const std::string& path, const std::string& name) = 0;
    virtual void stopMusic() = 0;
    // The name of the music playing now, or empty.
    virtual std::string music() const = 0;
};

// The device of a run: SDL2_mixer when the run has a window and the mixer opens, else
// the null device.
std::unique_ptr<AudioDevice> createAudioDevice(bool window);

}  // namespace platform::audio
