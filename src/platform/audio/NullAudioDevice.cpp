/*
 * Acts as an audio device without making sound: it decodes files just to learn their lengths, then
 * uses event-loop timers to end playbacks when they would have ended. A playback passes the checks
 * in play, becomes a voice in a map, and leaves it through end when its timer fires or through
 * stopSound before that. Decoded sounds count against the channel limit, while the one streamed
 * playback is tracked by its id. PCM streams stand apart from the voices and write what they are
 * given into records the device also lists.
 */
#include "platform/audio/NullAudioDevice.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/SdlAudioSession.h"
#include "platform/core/Log.h"

namespace platform::audio {

// Adds nothing to the base; its type is how play recognises a sound that this device loaded.
class NullAudioDevice::Decoded final : public Sound {
public:
    Decoded(std::string name, double lengthMs) : Sound(std::move(name), lengthMs) {}
};

// A PCM stream that plays nothing: it writes what it is given into its record and, on the
// loop's clock, plays it away as a device would.
class NullAudioDevice::Stream final : public PcmStream {
public:
    Stream(std::shared_ptr<StreamRecord> record, runtime::EventLoop* loop)
        : _record(std::move(record)), _loop(loop), _at(now()) {}
    ~Stream() override {
        _record->open = false;
        core::Log::info("audio: stream " + _record->name + " stops, " +
                        std::to_string(std::lround(msOf(_record->frames))) + " ms given");
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void queue(const int16_t*, size_t frames) override {
        // Time already passed must be settled before the new block is added. With 100 ms queued at
        // time 0 and a 50 ms block given at 300, the queue first drops to 0 and then holds 50;
        // adding first would let the old time eat the new block.
        play();
        _record->blocks.push_back(frames);
        _record->frames += frames;
        _queuedMs += msOf(frames);
    }
    double queuedMs() const override {
        play();
        return _queuedMs;
    }
    void setVolume(double volume) override {
        // The list is never empty here, because openPcmStream records the opening volume before it
        // makes the stream.
        if (volume == _record->volumes.back()) return;
        _record->volumes.push_back(volume);
        core::Log::info("audio: stream " + _record->name + " at " + volumeText(volume));
    }

private:
    static double msOf(uint64_t frames) { return static_cast<double>(frames) * 1000.0 / PCM_FORMAT.rate; }
    // Without a loop time stands at 0, so what is queued never drains.
    double now() const { return _loop ? _loop->clock().monotonicMs() : 0; }
    // What has played since it was last asked.
    void play() const {
        const double at = now();
        // Stops at zero, so a stream that has run dry builds up no debt against its next block.
        _queuedMs = std::max(0.0, _queuedMs - (at - _at));
        _at = at;
    }

    const std::shared_ptr<StreamRecord> _record;
    // Must stay declared before _at, whose initialiser calls now() and so reads this pointer.
    runtime::EventLoop* const _loop;
    mutable double _at;
    mutable double _queuedMs = 0;
};

NullAudioDevice::NullAudioDevice(runtime::EventLoop* loop) : _loop(loop) {}

NullAudioDevice::~NullAudioDevice() {
    // The end timers capture this, so none may fire after the device is gone.
    if (_loop)
        for (const auto& [id, voice] : _voices) _loop->cancel(voice.end);
}

// Lengths are cached by path, so a file is decoded once however many names it is loaded under. A
// file that fails is not cached and is tried again on the next load.
std::optional<double> NullAudioDevice::decodedLength(const std::string& path, const std::string& name) {
    if (const auto found = _lengths.find(path); found != _lengths.end()) return found->second;
    if (!_decoderTried) {
        // Set before the attempt, so a decoder that fails to open is neither tried nor warned
        // about again.
        _decoderTried = true;
        std::string why;
        _decoder = SdlAudioSession::open("dummy", why);
        if (!_decoder) core::Log::warning("audio: no decoder for the sounds' lengths: " + why);
    }
    if (!_decoder) return std::nullopt;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        core::Log::warning("audio: " + name + " does not decode: " + Mix_GetError());
        return std::nullopt;
    }
    const double length = _decoder->msOf(chunk->alen);
    Mix_FreeChunk(chunk);
    _lengths.emplace(path, length);
    return length;
}

std::shared_ptr<AudioDevice::Sound> NullAudioDevice::load(const std::string& path, const std::string& name) {
    const std::optional<double> length = decodedLength(path, name);
    if (!length) return nullptr;
    return std::make_shared<Decoded>(name, *length);
}

AudioDevice::SoundId NullAudioDevice::play(const std::shared_ptr<Sound>& sound, const Playback& how,
                                           Ended ended) {
    if (!dynamic_cast<const Decoded*>(sound.get())) {
        core::Log::warning("audio: " + (sound ? sound->name() : std::string("a sound")) +
                           " was not loaded by this device, nothing plays");
        return 0;
    }
    const double left = sound->lengthMs() - how.offsetMs;
    // An offset equal to the length leaves 0 and plays nothing; written as a negation, the test
    // also turns away a NaN.
    if (!(left > 0)) {
        core::Log::info("audio: " + sound->name() + " ends before " +
                        std::to_string(std::lround(how.offsetMs)) + " ms, nothing plays");
        return 0;
    }
    if (!how.stream) {
        size_t busy = 0;
        for (const auto& [id, voice] : _voices)
            if (!voice.what.how.stream) ++busy;
        if (busy >= CHANNELS) {
            core::Log::info("audio: no free channel for " + sound->name() + ", nothing plays");
            return 0;
        }
    } else if (_stream != 0) {
        // Replacing the stream counts as stopping it, so the old playback's ended callback is not
        // called.
        stopSound(_stream);
    }
    core::Log::info(playLine(sound->name(), how));
    _played.push_back(sound->name());
    const SoundId id = ++_last;
    Playing what{sound->name(), how};
    // The log line above gives the target volume, but the voice starts at 0 until its owner raises
    // it with setSoundVolume.
    if (how.fadeIn) what.how.volume = 0;
    // With no loop nothing could time the end, so the playback gets an id but no voice: it takes
    // no channel and ended is never called.
    if (!how.loop && !_loop) return id;
    Voice& voice = _voices[id] = Voice{std::move(what), std::move(ended)};
    if (how.stream) _stream = id;
    // A 2000 ms sound started at 1500 ends after 500 ms. A looping one gets no timer and stays
    // until it is stopped.
    if (!how.loop) voice.end = _loop->setTimeout([this, id] { end(id); }, left);
    return id;
}

void NullAudioDevice::end(SoundId sound) {
    const auto found = _voices.find(sound);
    if (found == _voices.end()) return;
    // The callback is moved out and the voice erased before the call, so a callback that starts
    // another sound finds this channel free, and one that stops this id finds nothing to stop.
    const Ended ended = std::move(found->second.ended);
    _voices.erase(found);
    if (_stream == sound) _stream = 0;
    if (ended) ended();
}

void NullAudioDevice::setSoundVolume(SoundId sound, double volume) {
    if (const auto found = _voices.find(sound); found != _voices.end())
        found->second.what.how.volume = volume;
}

void NullAudioDevice::stopSound(SoundId sound) {
    const auto found = _voices.find(sound);
    if (found == _voices.end()) return;
    // Cancelling the timer is what keeps ended from being called for a stopped playback.
    if (_loop) _loop->cancel(found->second.end);
    core::Log::info("audio: stop " + found->second.what.name);
    _voices.erase(found);
    if (_stream == sound) _stream = 0;
}

std::unique_ptr<AudioDevice::PcmStream> NullAudioDevice::openPcmStream(const std::string& name,
                                                                       const std::string& channel,
                                                                       double volume) {
    auto record = std::make_shared<StreamRecord>();
    record->name = name;
    record->channel = channel;
    record->volumes.push_back(volume);
    // The list and the stream share one record, so what the stream writes later shows in the
    // device's list.
    _streams.push_back(record);
    core::Log::info(streamLine(name, channel, volume, PCM_FORMAT));
    return std::make_unique<Stream>(std::move(record), _loop);
}

std::map<AudioDevice::SoundId, NullAudioDevice::Playing> NullAudioDevice::playingNow() const {
    std::map<SoundId, Playing> now;
    for (const auto& [id, voice] : _voices) now.emplace(id, voice.what);
    return now;
}

}  // namespace platform::audio
