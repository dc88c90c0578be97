#include "platform/audio/SdlMixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Log.h"

namespace platform::audio {

namespace {

int mixerVolume(double volume) {
    if (std::isnan(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

void SdlMixerDevice::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void SdlMixerDevice::MusicFree::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

SdlMixerDevice::SdlMixerDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        core::Log::warning(std::string("audio: no sound output: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        core::Log::warning(std::string("audio: the mixer did not open: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(CHANNELS);
    _open = true;
}

SdlMixerDevice::~SdlMixerDevice() {
    if (!_open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    _sounds.clear();
    _music.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerDevice::setVolume(double volume) {
    _volume = volume;
    if (!_open) return;
    for (int channel = 0; channel < CHANNELS; ++channel)
        Mix_Volume(channel, mixerVolume(_voices[static_cast<size_t>(channel)].volume * volume));
    Mix_VolumeMusic(mixerVolume(volume));
}

int SdlMixerDevice::channelOf(SoundId sound) const {
    if (!_open || sound == 0) return -1;
    for (int channel = 0; channel < CHANNELS; ++channel)
        if (_voices[static_cast<size_t>(channel)].sound == sound) return Mix_Playing(channel) ? channel : -1;
    return -1;
}

AudioDevice::SoundId SdlMixerDevice::playSound(const std::string& path, const std::string& name, bool loop,
                                               double volume) {
    if (!_open) return 0;
    auto found = _sounds.find(path);
    if (found == _sounds.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            core::Log::warning("audio: " + name + " does not play: " + Mix_GetError());
            return 0;
        }
        found = _sounds.emplace(path, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk)).first;
    }
    const int channel = Mix_PlayChannel(-1, found->second.get(), loop ? -1 : 0);
    if (channel < 0 || channel >= CHANNELS) {
        if (channel >= 0) Mix_HaltChannel(channel);
        core::Log::warning("audio: " + name + " does not play: " + Mix_GetError());
        return 0;
    }
    const SoundId sound = ++_last;
    _voices[static_cast<size_t>(channel)] = {sound, volume};
    Mix_Volume(channel, mixerVolume(volume * _volume));
    core::Log::debug("audio: play " + name);
    return sound;
}

void SdlMixerDevice::setSoundVolume(SoundId sound, double volume) {
    const int channel = channelOf(sound);
    if (channel < 0) return;
    _voices[static_cast<size_t>(channel)].volume = volume;
    Mix_Volume(channel, mixerVolume(volume * _volume));
}

void SdlMixerDevice::stopSound(SoundId sound) {
    if (const int channel = channelOf(sound); channel >= 0) Mix_HaltChannel(channel);
}

bool SdlMixerDevice::playing(SoundId sound) const {
    return channelOf(sound) >= 0;
}

bool SdlMixerDevice::playMusic(const std::string& path, const std::string& name) {
    if (!_open) return false;
    std::unique_ptr<Mix_Music, MusicFree> music(Mix_LoadMUS(path.c_str()));
    if (!music) {
        core::Log::warning("audio: " + name + " does not play: " + Mix_GetError());
        return false;
    }
    Mix_HaltMusic();
    if (Mix_PlayMusic(music.get(), -1) != 0) {
        core::Log::warning("audio: " + name + " does not play: " + Mix_GetError());
        return false;
    }
    Mix_VolumeMusic(mixerVolume(_volume));
    _music = std::move(music);
    _musicName = name;
    core::Log::debug("audio: play " + name);
    return true;
}

void SdlMixerDevice::stopMusic() {
    if (_open) Mix_HaltMusic();
    _music.reset();
    _musicName.clear();
}

std::string SdlMixerDevice::music() const {
    return _open && Mix_PlayingMusic() ? _musicName : std::string();
}

std::unique_ptr<AudioDevice> createAudioDevice(bool window) {
    if (window) {
        auto mixer = std::make_unique<SdlMixerDevice>();
        if (mixer->open()) return mixer;
    }
    return std::make_unique<NullAudioDevice>();
}

}  // namespace platform::audio
