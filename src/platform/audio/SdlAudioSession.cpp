/*
 * Opens the process's one SDL audio output and mixes queued PCM samples into it. A weak pointer
 * remembers the live session, so opening again shares it while somebody holds it, and the
 * destructor shuts the mixer and SDL's audio down after the last holder. Samples reach the output
 * through a list of shared sources, which SDL's audio thread drains under the lock that also
 * guards adding and removing them.
 */
#include "platform/audio/SdlAudioSession.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform::audio {

namespace {

// The session held now, if any: SDL's audio is one per process.
std::weak_ptr<SdlAudioSession>& held() {
    static std::weak_ptr<SdlAudioSession> session;
    return session;
}

}  // namespace

std::shared_ptr<SdlAudioSession> SdlAudioSession::open(const std::string& driver, std::string& why) {
    if (auto session = held().lock()) return session;
    // The hint is set only around the initialisation, so a named driver does not stick for a later
    // one. A session that is already live was returned above, whatever driver is asked for.
    if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    const int initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (initialised != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::shared_ptr<SdlAudioSession> session(new SdlAudioSession());
    Uint16 format = 0;
    int outputs = 0;
    // What opened may differ from what was asked, so the sizes come from the mixer: 2 outputs of
    // 16 bits make 2 * 16 / 8 = 4 bytes a frame.
    Mix_QuerySpec(&session->_frequency, &format, &outputs);
    session->_outputs = outputs;
    session->_bytesPerFrame = outputs * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    session->_pcmFormat = format == AUDIO_S16SYS;
    if (session->_pcmFormat) Mix_SetPostMix(&SdlAudioSession::mixPcm, session.get());
    held() = session;
    return session;
}

SdlAudioSession::~SdlAudioSession() {
    // Returns once the audio thread is out of the mixing.
    if (_pcmFormat) Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlAudioSession::msOf(uint64_t bytes) const {
    if (_frequency <= 0 || _bytesPerFrame <= 0) return 0;
    // Whole frames only: a partial frame plays no sound.
    const uint64_t frames = bytes / static_cast<uint64_t>(_bytesPerFrame);
    return static_cast<double>(frames) * 1000.0 / _frequency;
}

uint64_t SdlAudioSession::bytesAt(double ms) const {
    // Zero, negative and NaN times all give 0. At 44100 Hz and 4 bytes a frame, 1 ms is 44.1
    // frames, cut to 44, so 176 bytes.
    if (!(ms > 0) || _frequency <= 0) return 0;
    const auto frames = static_cast<uint64_t>(std::floor(ms * _frequency / 1000.0));
    return frames * static_cast<uint64_t>(_bytesPerFrame);
}

void SdlAudioSession::addPcm(const std::shared_ptr<PcmSource>& source) {
    const std::lock_guard<std::mutex> locked(_pcmLock);
    _sources.push_back(source);
}

void SdlAudioSession::removePcm(const std::shared_ptr<PcmSource>& source) {
    const std::lock_guard<std::mutex> locked(_pcmLock);
    std::erase(_sources, source);
}

// On SDL's audio thread: adds what each source holds, as far as the output's buffer goes.
void SdlAudioSession::mixPcm(void* session, uint8_t* stream, int length) {
    auto& self = *static_cast<SdlAudioSession*>(session);
    const std::lock_guard<std::mutex> locked(self._pcmLock);
    const size_t room = static_cast<size_t>(std::max(length, 0)) / sizeof(int16_t);
    for (const std::shared_ptr<PcmSource>& source : self._sources) {
        const size_t count = std::min(room, source->samples.size());
        if (count == 0) continue;
        // The mixing call needs contiguous samples, which a deque does not give, hence the copy. A
        // source with fewer samples than the buffer has room for adds just those.
        self._scratch.assign(source->samples.begin(),
                             source->samples.begin() + static_cast<std::ptrdiff_t>(count));
        source->samples.erase(source->samples.begin(),
                              source->samples.begin() + static_cast<std::ptrdiff_t>(count));
        const double gain = std::clamp(source->volume * source->global, 0.0, 1.0);
        // A stream at 0.5 under a global 0.5 has gain 0.25, which is 32 of SDL's 128.
        const int volume = std::isnan(gain) ? 0 : static_cast<int>(std::lround(gain * SDL_MIX_MAXVOLUME));
        SDL_MixAudioFormat(stream, reinterpret_cast<const Uint8*>(self._scratch.data()), AUDIO_S16SYS,
                           static_cast<Uint32>(count * sizeof(int16_t)), volume);
    }
}

}  // namespace platform::audio
