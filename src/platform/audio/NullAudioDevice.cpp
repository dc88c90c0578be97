#include "platform/audio/NullAudioDevice.h"

#include <SDL_mixer.h>

#include <cmath>

#include "platform/audio/SdlAudioSession.h"
#include "platform/core/Log.h"

namespace platform::audio {

class NullAudioDevice::Decoded final : public Sound {
public:
    Decoded(std::string name, double lengthMs) : Sound(std::move(name), lengthMs) {}
};

NullAudioDevice::NullAudioDevice(runtime::EventLoop* loop) : _loop(loop) {}

NullAudioDevice::~NullAudioDevice() {
    if (_loop)
        for (const auto& [id, voice] : _voices) _loop->cancel(voice.end);
}

std::optional<double> NullAudioDevice::decodedLength(const std::string& path, const std::string& name) {
    if (const auto found = _lengths.find(path); found != _lengths.end()) return found->second;
    if (!_decoderTried) {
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
        stopSound(_stream);
    }
    core::Log::info(playLine(sound->name(), how));
    _played.push_back(sound->name());
    const SoundId id = ++_last;
    Playing what{sound->name(), how};
    if (how.fadeIn) what.how.volume = 0;
    if (!how.loop && !_loop) return id;
    Voice& voice = _voices[id] = Voice{std::move(what), std::move(ended)};
    if (how.stream) _stream = id;
    if (!how.loop) voice.end = _loop->setTimeout([this, id] { end(id); }, left);
    return id;
}

void NullAudioDevice::end(SoundId sound) {
    const auto found = _voices.find(sound);
    if (found == _voices.end()) return;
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
    if (_loop) _loop->cancel(found->second.end);
    core::Log::info("audio: stop " + found->second.what.name);
    _voices.erase(found);
    if (_stream == sound) _stream = 0;
}

std::map<AudioDevice::SoundId, NullAudioDevice::Playing> NullAudioDevice::playingNow() const {
    std::map<SoundId, Playing> now;
    for (const auto& [id, voice] : _voices) now.emplace(id, voice.what);
    return now;
}

}  // namespace platform::audio
