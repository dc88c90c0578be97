#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/runtime/EventLoop.h"

struct Mix_Chunk;

namespace platform::audio {

class SdlAudioSession;
struct PcmSource;

// Sound through SDL2_mixer: decoded sounds on the mixer's CHANNELS channels, each
// channel's volume the playback's own times the global one, and the stream on the
// mixer's music. A file is read into memory once; it is decoded the first time it plays
// decoded, and streamed from memory as it plays as a stream. An offset starts the
// playback that far into the decoded data, and a looping playback repeats from there;
// a looping stream is started again at its offset when it ends. Ends are found once a
// turn, by a poller of the loop. A mixer that does not open (no sound hardware) leaves
// the device closed. PCM streams are mixed into the mixer's output after its channels.
class SdlMixerDevice : public AudioDevice {
public:
    static constexpr int CHANNELS = 16;

    // On SDL's own audio driver, or on `driver` when one is named.
    explicit SdlMixerDevice(runtime::EventLoop& loop, const std::string& driver = {});
    ~SdlMixerDevice() override;
    SdlMixerDevice(const SdlMixerDevice&) = delete;
    SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

    bool open() const { return _session != nullptr; }

    void setVolume(double volume) override;
    std::shared_ptr<Sound> load(const std::string& path, const std::string& name) override;
    SoundId play(const std::shared_ptr<Sound>& sound, const Playback& how, Ended ended) override;
    void setSoundVolume(SoundId sound, double volume) override;
    void stopSound(SoundId sound) override;
    bool playing(SoundId sound) const override;
    PcmFormat pcmFormat() const override;
    std::unique_ptr<PcmStream> openPcmStream(const std::string& name, const std::string& channel,
                                             double volume) override;

private:
    class Loaded;
    class Pcm;
    // A channel's playback: the part of the sound's decoded data from the offset on.
    struct Voice {
        SoundId id = 0;
        std::shared_ptr<Loaded> sound;
        Mix_Chunk* part = nullptr;
        double volume = 1;
        Ended ended;
    };
    struct Stream {
        SoundId id = 0;
        std::shared_ptr<Loaded> sound;
        Playback how;
        double volume = 1;
        Ended ended;
    };

    SoundId playDecoded(const std::shared_ptr<Loaded>& sound, const Playback& how, Ended ended);
    SoundId playStream(const std::shared_ptr<Loaded>& sound, const Playback& how, Ended ended);
    bool startStream();
    void release(Voice& voice);
    // Reports the playbacks that have ended and starts looping streams again.
    void poll();

    runtime::EventLoop& _loop;
    std::shared_ptr<SdlAudioSession> _session;
    runtime::EventLoop::Handle _poller = 0;
    double _volume = 1;
    std::vector<Voice> _voices = std::vector<Voice>(CHANNELS);
    Stream _stream;
    // The PCM streams' sources, for the global volume.
    std::vector<std::weak_ptr<PcmSource>> _pcm;
    SoundId _last = 0;
};

}  // namespace platform::audio
