#include "game/model/sound/AudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Log.h"
#include "platform/runtime/ApplicationFolders.h"

namespace game {

AudioPlayer::AudioPlayer() : _device(std::make_shared<platform::audio::NullAudioDevice>()) {}

AudioPlayer::AudioPlayer(std::shared_ptr<platform::audio::AudioDevice> device) : _device(std::move(device)) {}

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::inject(platform::mvc::Injector& in) {
    if (in.hasMapping<platform::audio::AudioDevice>()) in.fill(_device);
    _device->setVolume(_volume);
}

void AudioPlayer::setVolume(double volume) {
    _volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
    _device->setVolume(_volume);
}

void AudioPlayer::startPlaySound(const std::string& url) {
    _started.push_back(url);
    const std::string file = fileOf(url);
    if (!file.empty()) _device->playEffect(file, url);
}

void AudioPlayer::startPlayMusic(const std::string& url) {
    const std::string file = fileOf(url);
    if (file.empty()) return;
    _device->playMusic(file, url);
}

bool AudioPlayer::isMusicPlaying(const std::string& url) const {
    return _device->music() == url;
}

std::string AudioPlayer::fileOf(const std::string& url) {
    const auto path = platform::runtime::ApplicationFolders::current().resolve(url);
    std::error_code error;
    if (!path || !std::filesystem::is_regular_file(*path, error)) {
        platform::core::Log::warning("audio: no file for " + url + ", nothing plays");
        return {};
    }
    return path->string();
}

}  // namespace game
