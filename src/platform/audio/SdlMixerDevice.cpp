/*
 * Plays sounds through SDL2_mixer and falls back to the silent device when no output opens. A
 * loaded file becomes a sound that owns its bytes; playing it takes either a mixer channel,
 * tracked by the voice of the same index, or the mixer's single music stream. Ids count up from 1,
 * and 0 means both an empty slot and a playback that did not start. The loop's poller notices what
 * has ended, frees the slot and then calls the listener, while a playback that is stopped is
 * dropped without that call. PCM streams bypass the voices and go straight to the session's
 * mixing.
 */
#include "platform/audio/SdlMixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <mutex>

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioSession.h"
#include "platform/core/Log.h"

namespace platform::audio {

namespace {

// Half volume gives 64 of the mixer's 128. NaN would pass through the clamp, so it is made silent
// first.
int mixerVolume(double volume) {
    if (std::isnan(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

// The file's bytes, the stream opened over them and, once it has played decoded, the
// decoded data. It holds the session, so the mixer is open for as long as it lives.
class SdlMixerDevice::Loaded final : public Sound {
public:
    // The music was opened over these bytes before they were handed in. Moving a vector keeps its
    // buffer, so the pointer the music reads from stays valid; copying the bytes here instead
    // would leave it dangling.
    Loaded(std::string name, double lengthMs, std::shared_ptr<SdlAudioSession> heldSession,
           std::vector<uint8_t> fileBytes, Mix_Music* opened)
        : Sound(std::move(name), lengthMs),
          session(std::move(heldSession)),
          bytes(std::move(fileBytes)),
          music(opened) {}
    // This body runs before the members are destroyed, so the music goes while its bytes and the
    // open mixer still exist. The session is declared first and is therefore released last.
    ~Loaded() override {
        if (music) Mix_FreeMusic(music);
        if (chunk) Mix_FreeChunk(chunk);
    }
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;

    // The decoded data, decoded at the first call; none when it does not decode (logged).
    Mix_Chunk* decoded() {
        // The failure is remembered, so a file that does not decode is tried and logged once, not
        // at each play.
        if (!chunk && !failed) {
            chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
            failed = chunk == nullptr;
            if (failed) core::Log::warning("audio: " + name() + " does not decode: " + Mix_GetError());
        }
        return chunk;
    }

    const std::shared_ptr<SdlAudioSession> session;
    const std::vector<uint8_t> bytes;
    Mix_Music* const music;
    Mix_Chunk* chunk = nullptr;
    bool failed = false;
};

// A PCM stream: its source in the session's mixing, which it leaves when it goes. It
// holds the session, so it may outlive the device.
class SdlMixerDevice::Pcm final : public PcmStream {
public:
    Pcm(std::shared_ptr<SdlAudioSession> session, std::shared_ptr<PcmSource> source, std::string name)
        : _session(std::move(session)), _source(std::move(source)), _name(std::move(name)) {
        _session->addPcm(_source);
    }
    ~Pcm() override {
        _session->removePcm(_source);
        core::Log::debug("audio: stream " + _name + " stops");
    }
    Pcm(const Pcm&) = delete;
    Pcm& operator=(const Pcm&) = delete;

    void queue(const int16_t* samples, size_t frames) override {
        // Samples are interleaved in the session's output layout: 441 frames on 2 outputs are 882
        // samples. They are copied, so the caller may reuse its buffer after the call.
        const size_t count = frames * static_cast<size_t>(_session->outputs());
        const std::lock_guard<std::mutex> locked(_session->pcmLock());
        _source->samples.insert(_source->samples.end(), samples, samples + count);
    }
    double queuedMs() const override {
        size_t count = 0;
        {
            const std::lock_guard<std::mutex> locked(_session->pcmLock());
            count = _source->samples.size();
        }
        // Counts only what the mixing has not yet taken: 882 samples are 1764 bytes, which is 10
        // ms at 44100 Hz and 2 outputs. Streams exist only on a 16-bit output, so the session's
        // frame size fits these samples.
        return _session->msOf(count * sizeof(int16_t));
    }
    void setVolume(double volume) override {
        const std::lock_guard<std::mutex> locked(_session->pcmLock());
        _source->volume = volume;
    }

private:
    const std::shared_ptr<SdlAudioSession> _session;
    const std::shared_ptr<PcmSource> _source;
    const std::string _name;
};

SdlMixerDevice::SdlMixerDevice(runtime::EventLoop& loop, const std::string& driver) : _loop(loop) {
    std::string why;
    _session = SdlAudioSession::open(driver, why);
    if (!_session) {
        core::Log::warning("audio: no sound output: " + why);
        return;
    }
    Mix_AllocateChannels(CHANNELS);
    _poller = _loop.addPoller([this] { poll(); });
}

SdlMixerDevice::~SdlMixerDevice() {
    if (!_session) return;
    // The poller captures this device, so it must be gone before the voices are. It was added only
    // when a session opened, which is why a closed device returns above.
    _loop.removeHook(_poller);
    for (int channel = 0; channel < CHANNELS; ++channel) {
        Voice& voice = _voices[static_cast<size_t>(channel)];
        if (voice.id != 0) Mix_HaltChannel(channel);
        release(voice);
    }
    // Someone else may still hold the sound, and its music would then play on after the device.
    if (_stream.id != 0) Mix_HaltMusic();
}

void SdlMixerDevice::setVolume(double volume) {
    _volume = volume;
    if (!_session) return;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        const Voice& voice = _voices[static_cast<size_t>(channel)];
        if (voice.id != 0) Mix_Volume(channel, mixerVolume(voice.volume * volume));
    }
    if (_stream.id != 0) Mix_VolumeMusic(mixerVolume(_stream.volume * volume));
    // Streams that have gone leave expired entries behind; they are dropped here and whenever a
    // stream opens, so the list does not grow with each stream ever opened.
    std::erase_if(_pcm, [](const std::weak_ptr<PcmSource>& source) { return source.expired(); });
    // The audio thread reads the global volume of a source during mixing, so it is changed under
    // the session's lock.
    const std::lock_guard<std::mutex> locked(_session->pcmLock());
    for (const auto& weak : _pcm)
        if (const auto source = weak.lock()) source->global = volume;
}

AudioDevice::PcmFormat SdlMixerDevice::pcmFormat() const {
    if (!_session || !_session->takesPcm()) return {};
    return {_session->frequency(), _session->outputs()};
}

std::unique_ptr<AudioDevice::PcmStream> SdlMixerDevice::openPcmStream(const std::string& name,
                                                                      const std::string& channel,
                                                                      double volume) {
    if (!_session) return nullptr;
    if (!_session->takesPcm()) {
        core::Log::warning("audio: the output takes no 16-bit samples, " + name + " is not played");
        return nullptr;
    }
    auto source = std::make_shared<PcmSource>();
    source->volume = volume;
    source->global = _volume;
    std::erase_if(_pcm, [](const std::weak_ptr<PcmSource>& each) { return each.expired(); });
    _pcm.push_back(source);
    core::Log::debug(streamLine(name, channel, volume, pcmFormat()));
    return std::make_unique<Pcm>(_session, std::move(source), name);
}

std::shared_ptr<AudioDevice::Sound> SdlMixerDevice::load(const std::string& path, const std::string& name) {
    if (!_session) return nullptr;
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        core::Log::warning("audio: " + name + " could not be read");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Mix_Music* music =
        bytes.empty() ? nullptr
                      : Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!music) {
        core::Log::warning("audio: " + name + " does not play: " + Mix_GetError());
        return nullptr;
    }
    const double seconds = Mix_MusicDuration(music);
    return std::make_shared<Loaded>(name, seconds > 0 ? seconds * 1000 : 0, _session, std::move(bytes),
                                    music);
}

AudioDevice::SoundId SdlMixerDevice::play(const std::shared_ptr<Sound>& sound, const Playback& how,
                                          Ended ended) {
    if (!_session) return 0;
    // The cast yields null both for a null sound and for one made by another device, whose data
    // this mixer cannot play.
    const auto loaded = std::dynamic_pointer_cast<Loaded>(sound);
    if (!loaded) {
        core::Log::warning("audio: " + (sound ? sound->name() : std::string("a sound")) +
                           " was not loaded by this device, nothing plays");
        return 0;
    }
    // Written as a negation so that a NaN offset is refused too, along with one exactly at the
    // end.
    if (!(how.offsetMs < sound->lengthMs())) {
        core::Log::debug("audio: " + sound->name() + " ends before " +
                         std::to_string(std::lround(how.offsetMs)) + " ms, nothing plays");
        return 0;
    }
    const SoundId id =
        how.stream ? playStream(loaded, how, std::move(ended)) : playDecoded(loaded, how, std::move(ended));
    if (id != 0) core::Log::debug(playLine(sound->name(), how));
    return id;
}

AudioDevice::SoundId SdlMixerDevice::playDecoded(const std::shared_ptr<Loaded>& sound, const Playback& how,
                                                 Ended ended) {
    Mix_Chunk* chunk = sound->decoded();
    if (!chunk) return 0;
    const uint64_t offset = _session->bytesAt(how.offsetMs);
    // The length checked in play comes from the music's duration, which need not match the decoded
    // data to the byte, so the offset is checked again against the real size.
    if (offset >= chunk->alen) {
        core::Log::debug("audio: " + sound->name() + " ends before " +
                         std::to_string(std::lround(how.offsetMs)) + " ms, nothing plays");
        return 0;
    }
    // The part points into the sound's decoded data and copies nothing, so the voice has to hold
    // the sound while the part plays. At 44100 Hz and 4 bytes a frame, an offset of 250 ms into
    // 176400 bytes starts at byte 44100 and leaves 132300. Looping repeats the part, hence from
    // the offset.
    Mix_Chunk* part = Mix_QuickLoad_RAW(chunk->abuf + offset, static_cast<Uint32>(chunk->alen - offset));
    if (!part) return 0;
    // A fade starts silent, and setSoundVolume is what raises it later.
    const double volume = how.fadeIn ? 0 : how.volume;
    const int channel = Mix_PlayChannel(-1, part, how.loop ? -1 : 0);
    // The mixer gives -1 when all its channels are busy. A channel beyond the table would have no
    // voice to track it, so it is halted and treated the same way.
    if (channel < 0 || channel >= CHANNELS) {
        if (channel >= 0) Mix_HaltChannel(channel);
        Mix_FreeChunk(part);
        core::Log::debug("audio: no free channel for " + sound->name() + ", nothing plays");
        return 0;
    }
    // A channel keeps the volume of its previous playback, and which channel it is becomes known
    // only once the part has started.
    Mix_Volume(channel, mixerVolume(volume * _volume));
    Voice& voice = _voices[static_cast<size_t>(channel)];
    // A playback that ended on this channel since the last poll is reported on the next turn.
    if (voice.ended) _loop.callLater(std::move(voice.ended));
    release(voice);
    voice = Voice{++_last, sound, part, volume, std::move(ended)};
    return voice.id;
}

AudioDevice::SoundId SdlMixerDevice::playStream(const std::shared_ptr<Loaded>& sound, const Playback& how,
                                                Ended ended) {
    // The mixer has one music, so a new stream replaces the old one, whose listener is not called.
    // The old one stays stopped even if the new one then fails to start.
    if (_stream.id != 0) stopSound(_stream.id);
    _stream = Stream{++_last, sound, how, how.fadeIn ? 0 : how.volume, std::move(ended)};
    if (!startStream()) {
        _stream = Stream{};
        return 0;
    }
    return _stream.id;
}

// Starts the current stream at its offset, both the first time and for each repeat. It uses the
// stream's present volume rather than the one it was started with, so a change made by
// setSoundVolume survives a repeat. The music is played once even when looping, because poll does
// the repeating; the position is in seconds, so 1500 ms becomes 1.5.
bool SdlMixerDevice::startStream() {
    Mix_VolumeMusic(mixerVolume(_stream.volume * _volume));
    if (Mix_FadeInMusicPos(_stream.sound->music, 0, 0, _stream.how.offsetMs / 1000.0) != 0) {
        core::Log::warning("audio: " + _stream.sound->name() + " does not play: " + Mix_GetError());
        return false;
    }
    return true;
}

// Frees the part, not the decoded data it points into, and empties the slot. The listener is
// dropped uncalled, so a caller that owes a report must move it out first.
void SdlMixerDevice::release(Voice& voice) {
    if (voice.part) Mix_FreeChunk(voice.part);
    voice = Voice{};
}

void SdlMixerDevice::setSoundVolume(SoundId sound, double volume) {
    // Empty slots have id 0, so without this check a 0 would match one of them.
    if (!_session || sound == 0) return;
    if (_stream.id == sound) {
        _stream.volume = volume;
        Mix_VolumeMusic(mixerVolume(volume * _volume));
        return;
    }
    for (int channel = 0; channel < CHANNELS; ++channel) {
        Voice& voice = _voices[static_cast<size_t>(channel)];
        if (voice.id != sound) continue;
        voice.volume = volume;
        Mix_Volume(channel, mixerVolume(volume * _volume));
        return;
    }
}

void SdlMixerDevice::stopSound(SoundId sound) {
    if (!_session || sound == 0) return;
    if (_stream.id == sound) {
        Mix_HaltMusic();
        core::Log::debug("audio: stop " + _stream.sound->name());
        _stream = Stream{};
        return;
    }
    for (int channel = 0; channel < CHANNELS; ++channel) {
        Voice& voice = _voices[static_cast<size_t>(channel)];
        if (voice.id != sound) continue;
        // A playback that ended by itself since the last poll is still in its slot, but is not
        // logged as stopped.
        if (Mix_Playing(channel)) core::Log::debug("audio: stop " + voice.sound->name());
        Mix_HaltChannel(channel);
        release(voice);
        return;
    }
}

bool SdlMixerDevice::playing(SoundId sound) const {
    if (!_session || sound == 0) return false;
    // A looping stream counts as playing even in the gap between its end and the poll that starts
    // it again.
    if (_stream.id == sound) return _stream.how.loop || Mix_PlayingMusic();
    for (int channel = 0; channel < CHANNELS; ++channel)
        if (_voices[static_cast<size_t>(channel)].id == sound) return Mix_Playing(channel) != 0;
    return false;
}

void SdlMixerDevice::poll() {
    std::vector<Ended> ends;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        Voice& voice = _voices[static_cast<size_t>(channel)];
        if (voice.id == 0 || Mix_Playing(channel)) continue;
        // The listener is moved out before the release clears the voice, and called only after the
        // slots are settled.
        if (voice.ended) ends.push_back(std::move(voice.ended));
        release(voice);
    }
    if (_stream.id != 0 && !Mix_PlayingMusic()) {
        // A stream played once ends here; a looping one ends only when it cannot be started again.
        if (!_stream.how.loop || !startStream()) {
            if (_stream.ended) ends.push_back(std::move(_stream.ended));
            _stream = Stream{};
        }
    }
    // Last: a listener may start or stop playbacks.
    for (const Ended& ended : ends) ended();
}

std::unique_ptr<AudioDevice> createAudioDevice(bool window, runtime::EventLoop& loop) {
    if (window) {
        auto mixer = std::make_unique<SdlMixerDevice>(loop);
        // A mixer that did not open is destroyed here, and the silent device takes its place.
        if (mixer->open()) return mixer;
    }
    return std::make_unique<NullAudioDevice>(&loop);
}

}  // namespace platform::audio
