#include "game/model/sound/AudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "game/GlobalConst.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Log.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/ContainedPath.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

namespace {

double held(double value) {
    return std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
}

}  // namespace

AudioPlayer::AudioPlayer() : _device(std::make_shared<platform::audio::NullAudioDevice>()) {}

AudioPlayer::AudioPlayer(std::shared_ptr<platform::audio::AudioDevice> device) : _device(std::move(device)) {}

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::inject(platform::mvc::Injector& in) {
    if (in.hasMapping<platform::audio::AudioDevice>()) in.fill(_device);
    _device->setVolume(_volume);
}

void AudioPlayer::setVolume(double volume) {
    _volume = held(volume);
    _device->setVolume(_volume);
}

platform::runtime::LocalStore* AudioPlayer::store() const {
    using platform::runtime::LocalStoreRegistry;
    if (!_store && LocalStoreRegistry::hasCurrent())
        _store = LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    return _store.get();
}

double AudioPlayer::getVolume(AudioChenals channel) const {
    const double fallback = channel == AudioChenals::MUSIC ? 0.25 : 1;
    auto* stored = store();
    if (!stored) return fallback;
    // A stored value that is no number reads as the default; one out of range is held to it.
    const platform::core::Value volume = stored->get(VOLUME_KEY).get(audioChenalName(channel));
    if (!volume.isNumber() || std::isnan(volume.asNumber())) return fallback;
    return std::clamp(volume.asNumber(), 0.0, 1.0);
}

void AudioPlayer::record(double value, AudioChenals channel) {
    auto* stored = store();
    if (!stored) return;
    platform::core::Value volumes = stored->get(VOLUME_KEY);
    if (!volumes.isObject()) volumes = platform::core::Value::object();
    volumes.set(audioChenalName(channel), value);
    stored->set(VOLUME_KEY, volumes);
    stored->flush();
}

void AudioPlayer::setVolume(double value, AudioChenals channel) {
    const double volume = held(value);
    record(volume, channel);
    for (const Sound& sound : _playing[channel]) _device->setSoundVolume(sound.id, volume);
}

void AudioPlayer::setVolumeImmediately(double value, AudioChenals channel) {
    // The sounds of a channel play at its volume, so the cap and the new level are one.
    setVolume(value, channel);
}

void AudioPlayer::startPlayEffect(const std::string& url) {
    startPlaySound(url, AudioChenals::EFFECTS);
}

void AudioPlayer::startPlaySound(const std::string& url, std::optional<AudioChenals> channel) {
    const AudioChenals chenal = channel.value_or(AudioChenals::EFFECTS);
    if (chenal == AudioChenals::MUSIC) {
        startPlayMusic(url);
        return;
    }
    _started.push_back(url);
    const std::string file = fileOf(url);
    if (file.empty()) return;
    forgetEnded(chenal);
    if (chenal == AudioChenals::EMBIENT) clearChenal(chenal);
    const bool loop = chenal != AudioChenals::EFFECTS;
    const auto id = _device->playSound(file, url, loop, getVolume(chenal));
    if (id != 0) _playing[chenal].push_back({id, url});
}

void AudioPlayer::forgetEnded(AudioChenals channel) {
    std::erase_if(_playing[channel], [this](const Sound& sound) { return !_device->playing(sound.id); });
}

void AudioPlayer::clearChenal(AudioChenals channel) {
    if (channel == AudioChenals::MUSIC) _device->stopMusic();
    for (const Sound& sound : _playing[channel]) _device->stopSound(sound.id);
    _playing[channel].clear();
}

std::vector<std::string> AudioPlayer::playingSounds(AudioChenals channel) const {
    std::vector<std::string> urls;
    if (channel == AudioChenals::MUSIC) {
        if (!_device->music().empty()) urls.push_back(_device->music());
        return urls;
    }
    const auto found = _playing.find(channel);
    if (found == _playing.end()) return urls;
    for (const Sound& sound : found->second)
        if (_device->playing(sound.id)) urls.push_back(sound.url);
    return urls;
}

void AudioPlayer::startPlayMusic(const std::string& url) {
    const std::string file = fileOf(url);
    if (file.empty()) return;
    _device->playMusic(file, url);
}

bool AudioPlayer::isMusicPlaying(const std::string& url) const {
    return _device->music() == url;
}

void AudioPlayer::clearChenal() {
    platform::core::Log::info("audio: every channel stops");
    _device->stopMusic();
}

std::string AudioPlayer::fileOf(const std::string& url) {
    using platform::runtime::ApplicationFolders;
    std::string_view relative = url;
    for (const std::string_view scheme : {ApplicationFolders::APP_SCHEME, ApplicationFolders::STORAGE_SCHEME})
        if (relative.substr(0, scheme.size()) == scheme) relative.remove_prefix(scheme.size());
    if (const std::string refusal = platform::runtime::ContainedPath::refusal(relative); !refusal.empty()) {
        if (_reported.insert(url).second)
            platform::core::Log::warning("audio: " + url + " refused (" + refusal + "), nothing plays");
        return {};
    }
    // An address without a scheme names a file of the storage folder.
    const std::string address =
        relative.size() == url.size() ? std::string(ApplicationFolders::STORAGE_SCHEME) + url : url;
    const auto path = ApplicationFolders::current().resolve(address);
    std::error_code error;
    if (!path || !std::filesystem::is_regular_file(*path, error)) {
        if (_reported.insert(url).second)
            platform::core::Log::warning("audio: no file for " + url + ", nothing plays");
        return {};
    }
    return path->string();
}

}  // namespace game
