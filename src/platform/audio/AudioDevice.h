#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform::audio {

// Where sound goes: sounds played once or looping, side by side, each at its own volume,
// and one music track that loops. Files are given by path; `name` is what the player
// asked for (the game's address), for the log.
class AudioDevice {
public:
    // A sound started on the device; 0 is none.
    using SoundId = uint64_t;

    virtual ~AudioDevice() = default;

    // The global volume, 0 (silent) to 1 (full); every sound plays at its own volume
    // times this one.
    virtual void setVolume(double volume) = 0;
    // Plays the file once, or over and over until stopped, at `volume` (0 to 1); 0 when it
    // could not be played (the reason is logged).
    virtual SoundId playSound(const std::string& path, const std::string& name, bool loop, double volume) = 0;
    // The sound's own volume; nothing for a sound that has ended.
    virtual void setSoundVolume(SoundId sound, double volume) = 0;
    // Stops the sound; nothing for one that has ended.
    virtual void stopSound(SoundId sound) = 0;
    // Whether the sound still plays: a looping one until stopped, one played once until its end.
    virtual bool playing(SoundId sound) const = 0;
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
