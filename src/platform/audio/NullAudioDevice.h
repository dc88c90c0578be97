#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/runtime/EventLoop.h"

namespace platform::audio {

class SdlAudioSession;

// The device of a headless run and of a machine without sound: nothing is heard, and
// each call is logged, one line a call, so that a run can be read: "audio: play ..." as
// `playLine` words it, and "audio: stop NAME" for a playback stopped while it played.
// Each file is decoded once with SDL2_mixer (on SDL's dummy driver) to learn its length,
// so a playback played once ends when its length past its offset has gone by on the
// loop's clock, and a virtual clock makes a run repeat exactly. Without a loop (a test
// of its own) a playback played once has ended as soon as it starts. Like the window's
// mixer it has CHANNELS channels for decoded sounds and one stream.
//
// A PCM stream is recorded (its blocks and volumes) and logged when it opens, when its
// volume changes and when it stops ("audio: stream NAME ..."); on the loop's clock it
// plays what it was given as a device would, so what it still holds can be asked.
// Without a loop it plays nothing of it.
class NullAudioDevice : public AudioDevice {
public:
    static constexpr int CHANNELS = 16;
    static constexpr PcmFormat PCM_FORMAT{44100, 2};

    // What a PCM stream was given.
    struct StreamRecord {
        std::string name;
        std::string channel;
        // The frames of each block, in order.
        std::vector<size_t> blocks;
        uint64_t frames = 0;
        // The volume it opened at, then each change.
        std::vector<double> volumes;
        bool open = true;
    };

    // What a playback that plays now was started with.
    struct Playing {
        std::string name;
        Playback how;
    };

    explicit NullAudioDevice(runtime::EventLoop* loop = nullptr);
    ~NullAudioDevice() override;
    NullAudioDevice(const NullAudioDevice&) = delete;
    NullAudioDevice& operator=(const NullAudioDevice&) = delete;

    void setVolume(double volume) override { _volume = volume; }
    double volume() const { return _volume; }
    std::shared_ptr<Sound> load(const std::string& path, const std::string& name) override;
    SoundId play(const std::shared_ptr<Sound>& sound, const Playback& how, Ended ended) override;
    void setSoundVolume(SoundId sound, double volume) override;
    void stopSound(SoundId sound) override;
    bool playing(SoundId sound) const override { return _voices.count(sound) > 0; }
    PcmFormat pcmFormat() const override { return PCM_FORMAT; }
    std::unique_ptr<PcmStream> openPcmStream(const std::string& name, const std::string& channel,
                                             double volume) override;

    // The playbacks that play now, by their start; each one's `how.volume` is its volume now.
    std::map<SoundId, Playing> playingNow() const;
    // The names of the sounds played, in order.
    const std::vector<std::string>& played() const { return _played; }
    // The PCM streams opened, in order.
    const std::vector<std::shared_ptr<const StreamRecord>>& streams() const { return _streams; }

private:
    class Decoded;
    class Stream;
    struct Voice {
        Playing what;
        Ended ended;
        runtime::EventLoop::Handle end = 0;
    };

    // The length of the file's decoded data in ms; none when it does not decode (logged).
    std::optional<double> decodedLength(const std::string& path, const std::string& name);
    void end(SoundId sound);

    runtime::EventLoop* _loop;
    double _volume = 1;
    std::shared_ptr<SdlAudioSession> _decoder;
    bool _decoderTried = false;
    std::map<std::string, double> _lengths;
    std::map<SoundId, Voice> _voices;
    SoundId _stream = 0;
    std::vector<std::string> _played;
    std::vector<std::shared_ptr<const StreamRecord>> _streams;
    SoundId _last = 0;
};

}  // namespace platform::audio
