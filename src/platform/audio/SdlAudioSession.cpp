#include "platform/audio/SdlAudioSession.h"

#include <SDL.h>
#include <SDL_mixer.h>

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
    Mix_QuerySpec(&session->_frequency, &format, &outputs);
    session->_bytesPerFrame = outputs * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    held() = session;
    return session;
}

SdlAudioSession::~SdlAudioSession() {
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
    if (!(ms > 0) || _frequency <= 0) return 0;
    const auto frames = static_cast<uint64_t>(std::floor(ms * _frequency / 1000.0));
    return frames * static_cast<uint64_t>(_bytesPerFrame);
}

}  // namespace platform::audio
