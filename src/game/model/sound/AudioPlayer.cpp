/*
 * Turns a request for a sound into an address, a load through the cache and, once loaded, a sound
 * handed to the mixer. A count of clears for each channel links the two ends: a load that finishes
 * after a clear finds the count changed and is dropped. Loop, device, mixer and cache depend on
 * one another in that order, so injection replaces them in the same order.
 */
#include "game/model/sound/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Log.h"
#include "platform/runtime/ApplicationFolders.h"

namespace game {

using platform::runtime::ApplicationFolders;

AudioPlayer::AudioPlayer() : AudioPlayer(std::make_shared<platform::audio::NullAudioDevice>()) {}

// The mixer is built from the members, as `device` has been moved from by then; this relies on
// _mixer being declared after _device and _loop.
AudioPlayer::AudioPlayer(std::shared_ptr<platform::audio::AudioDevice> device,
                         platform::runtime::EventLoop* loop)
    : _device(std::move(device)), _loop(loop), _mixer(std::make_unique<AudioMiksher>(_device, _loop)) {}

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::inject(platform::mvc::Injector& in) {
    // The loop comes first because the fallback device below is built on it.
    if (in.hasMapping<platform::runtime::EventLoop>())
        _loop = in.getInstance<platform::runtime::EventLoop>().get();
    if (in.hasMapping<platform::audio::AudioDevice>())
        _device = in.getInstance<platform::audio::AudioDevice>();
    else if (_loop)
        _device = std::make_shared<platform::audio::NullAudioDevice>(_loop);
    _mixer = std::make_unique<AudioMiksher>(_device, _loop);
    _device->setVolume(_volume);
    init();
}

void AudioPlayer::init() {
    _device->setSessionMode(SESSION_MODE);
    _cache = std::make_unique<AudioAsset>(_device, _loop);
}

void AudioPlayer::setVolume(double volume) {
    // NaN is handled apart because clamp would pass it through; 1.5 becomes 1 and -2 becomes 0.
    _volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
    _device->setVolume(_volume);
}

bool AudioPlayer::relative(const std::string& name) {
    return name.find("app-storage:") == std::string::npos && name.find("app:") == std::string::npos;
}

std::optional<std::string> AudioPlayer::resolve(const std::string& name) {
    if (!relative(name)) return name;
    const bool clean = !name.empty() && name.front() != '/' && name.find("..") == std::string::npos &&
                       std::all_of(name.begin(), name.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '/' || c == '-';
                       });
    if (!clean) return std::nullopt;
    return std::string(ApplicationFolders::STORAGE_SCHEME) + name;
}

void AudioPlayer::startPlayMusic(const std::string& name) {
    _currentMusic = name;
    startPlaySound(name, AudioChenals::MUSIC, relative(name));
}

void AudioPlayer::startPlayEmbient(const std::string& name) {
    startPlaySound(name, AudioChenals::EMBIENT);
    // After the channel's clear, which forgets the ambience playing.
    _currentEmbient = name;
}

void AudioPlayer::startPlayEffect(const std::string& name) {
    startPlaySound(name, AudioChenals::EFFECTS);
}

void AudioPlayer::startPlaySound(const std::string& url, AudioChenals channel, bool fadeIn) {
    _started.push_back(url);
    const std::optional<std::string> address = resolve(url);
    if (!address) {
        if (_refused.insert(url).second)
            platform::core::Log::warning("audio: " + url +
                                         " refused (not a plain relative path), nothing plays");
        return;
    }
    // Done after the refusal, so a refused name leaves the channel playing what it has. Effects
    // are not cleared and may overlap.
    if (channel == AudioChenals::EMBIENT || channel == AudioChenals::MUSIC) clearChenal(channel);
    if (!_cache) init();
    const double asked = _loop ? _loop->clock().monotonicMs() : 0;
    // Read after the clear above, which raises it; read earlier, the request would drop its own
    // sound. Two music requests in a row hold, say, 4 and 5, so the first no longer matches when
    // its load ends.
    const uint64_t clears = _clears[static_cast<size_t>(channel)];
    _cache->getSound(*address,
                     _life.guard([this, channel, fadeIn, asked, clears](const AudioAsset::Sound& sound) {
                         // A clear of the channel since the request drops it.
                         if (_clears[static_cast<size_t>(channel)] != clears) return;
                         // Asked for at 5000 ms and loaded at 5300 ms, the sound is handed over
                         // with 300; without a loop, with 0.
                         const double took = _loop ? _loop->clock().monotonicMs() - asked : 0;
                         _mixer->addSound(sound, channel, took, fadeIn);
                     }));
}

void AudioPlayer::clearChenal(std::optional<AudioChenals> channel, bool withFadeOut) {
    if (!channel || *channel == AudioChenals::EMBIENT) _currentEmbient.reset();
    for (const AudioChenals each : ALL_AUDIO_CHENALS)
        if (!channel || *channel == each) ++_clears[static_cast<size_t>(each)];
    _mixer->clearQueueSound(channel, withFadeOut);
}

std::vector<std::string> AudioPlayer::playingSounds(AudioChenals channel) const {
    std::vector<std::string> names;
    // A listed sound may have ended or been refused by the device, hence both tests.
    for (const auto& object : _mixer->listed(channel))
        if (object->handle() != 0 && _device->playing(object->handle())) names.push_back(object->name());
    return names;
}

}  // namespace game
