#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::runtime {
class EventLoop;
}

namespace platform::audio {

// Where sound goes. A file is loaded once into a `Sound` and played as often as asked,
// each playback with a handle of its own: its own volume, from an offset into the
// sound, once or over and over (every repeat from that offset), decoded into memory or
// streamed as it plays. A device has a fixed number of channels for decoded sounds and
// one stream; a playback asked for while every channel is busy gets no handle. The end
// of a playback played once is reported on the event loop.
class AudioDevice {
public:
    // A playback started on the device; 0 is none.
    using SoundId = uint64_t;
    using Ended = std::function<void()>;

    // A file the device has read, under the name the game asked for (its address).
    class Sound {
    public:
        virtual ~Sound() = default;
        const std::string& name() const { return _name; }
        // The length of its data in milliseconds.
        double lengthMs() const { return _lengthMs; }

    protected:
        Sound(std::string name, double lengthMs) : _name(std::move(name)), _lengthMs(lengthMs) {}

    private:
        std::string _name;
        double _lengthMs;
    };

    // How a sound is played.
    struct Playback {
        // The game's channel, as the log names it.
        std::string channel;
        // Where the playback starts, and each repeat of a looping one.
        double offsetMs = 0;
        bool loop = false;
        // Read from the file as it plays instead of decoded into memory; the device has one
        // stream, so a stream replaces the one playing.
        bool stream = false;
        // The playback's own volume, 0 to 1.
        double volume = 1;
        // The playback starts silent and its owner raises it to `volume`.
        bool fadeIn = false;
    };

    virtual ~AudioDevice() = default;

    // The global volume, 0 (silent) to 1 (full); every playback plays at its own volume
    // times this one.
    virtual void setVolume(double volume) = 0;
    // How the platform's audio session mixes with other applications' sound ("ambient":
    // it mixes and falls silent with the device's silent switch). A desktop has no
    // session; the mode is kept for whoever asks.
    void setSessionMode(std::string mode) { _sessionMode = std::move(mode); }
    const std::string& sessionMode() const { return _sessionMode; }

    // Reads the file; none when it cannot be read or decoded (the reason is logged).
    virtual std::shared_ptr<Sound> load(const std::string& path, const std::string& name) = 0;
    // Starts a playback; 0 when nothing plays: every channel is busy, the offset lies past
    // the sound's end, or the sound is not one of this device's (each logged). `ended` is
    // called, on the loop, when a playback played once reaches its end; never for one
    // that is stopped.
    virtual SoundId play(const std::shared_ptr<Sound>& sound, const Playback& how, Ended ended) = 0;
    // The playback's own volume; nothing for one that has ended.
    virtual void setSoundVolume(SoundId sound, double volume) = 0;
    // Stops the playback; nothing for one that has ended.
    virtual void stopSound(SoundId sound) = 0;
    // Whether the playback still plays: a looping one until stopped, one played once
    // until its end.
    virtual bool playing(SoundId sound) const = 0;

    // The line a playback is logged with: "audio: play NAME on CHANNEL at VOLUME from
    // OFFSET ms", then ", looping" and ", fading in" when they apply; the volume as the
    // shortest decimal, the offset in whole milliseconds.
    static std::string playLine(const std::string& name, const Playback& how);

private:
    std::string _sessionMode;
};

// The device of a run: SDL2_mixer when the run has a window and the mixer opens, else
// the headless device on the loop's clock.
std::unique_ptr<AudioDevice> createAudioDevice(bool window, runtime::EventLoop& loop);

}  // namespace platform::audio
