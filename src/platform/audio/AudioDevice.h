#pragma once

#include <cstddef>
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
// of a playback played once is reported on the event loop. Sound made as it plays (a
// film's) goes through a PCM stream of its own, beside the channels.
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

    // The samples a PCM stream takes: signed 16 bits, the channels interleaved, at the
    // device's rate.
    struct PcmFormat {
        int rate = 0;
        int channels = 0;
    };

    // Sound handed over block by block as it is made: the blocks play one after the other
    // as they come, at the stream's own volume (times the global one). A stream that has
    // played all it was given is silent until the next block. Dropping the stream stops
    // it at once, with whatever it still holds.
    class PcmStream {
    public:
        virtual ~PcmStream() = default;
        // Adds `frames` frames (frames * channels samples, interleaved) after those given
        // before.
        virtual void queue(const int16_t* samples, size_t frames) = 0;
        // The milliseconds given and not played yet.
        virtual double queuedMs() const = 0;
        virtual void setVolume(double volume) = 0;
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

    // The format PCM streams take.
    virtual PcmFormat pcmFormat() const = 0;
    // Opens a PCM stream named `name` on the game's `channel` (as the log names it) at
    // `volume`; none when the device has no output for it (logged).
    virtual std::unique_ptr<PcmStream> openPcmStream(const std::string& name, const std::string& channel,
                                                     double volume) = 0;

    // The line a playback is logged with: "audio: play NAME on CHANNEL at VOLUME from
    // OFFSET ms", then ", looping" and ", fading in" when they apply; the volume as the
    // shortest decimal, the offset in whole milliseconds.
    static std::string playLine(const std::string& name, const Playback& how);
    // The line a PCM stream opens with: "audio: stream NAME on CHANNEL at VOLUME, RATE Hz,
    // CHANNELS channels".
    static std::string streamLine(const std::string& name, const std::string& channel, double volume,
                                  PcmFormat format);
    // A volume as the lines give it: the shortest decimal.
    static std::string volumeText(double volume);

private:
    std::string _sessionMode;
};

// The device of a run: SDL2_mixer when the run has a window and the mixer opens, else
// the headless device on the loop's clock.
std::unique_ptr<AudioDevice> createAudioDevice(bool window, runtime::EventLoop& loop);

}  // namespace platform::audio
