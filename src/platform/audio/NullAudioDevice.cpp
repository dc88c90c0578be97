#include "platform/audio/NullAudioDevice.h"

#include "platform/core/Log.h"

namespace platform::audio {

AudioDevice::SoundId NullAudioDevice::playSound(const std::string&, const std::string& name, bool loop,
                                                double volume) {
    core::Log::info("audio: play " + name);
    _played.push_back(name);
    const SoundId sound = ++_last;
    if (loop) _looping[sound] = {name, volume};
    return sound;
}

void NullAudioDevice::setSoundVolume(SoundId sound, double volume) {
    if (const auto found = _looping.find(sound); found != _looping.end()) found->second.volume = volume;
}

bool NullAudioDevice::playMusic(const std::string&, const std::string& name) {
    core::Log::info("audio: play " + name);
    _played.push_back(name);
    _music = name;
    return true;
}

}  // namespace platform::audio
