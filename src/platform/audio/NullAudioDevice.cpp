#include "platform/audio/NullAudioDevice.h"

#include "platform/core/Log.h"

namespace platform::audio {

bool NullAudioDevice::playEffect(const std::string&, const std::string& name) {
    core::Log::info("audio: play " + name);
    _played.push_back(name);
    return true;
}

bool NullAudioDevice::playMusic(const std::string&, const std::string& name) {
    core::Log::info("audio: play " + name);
    _played.push_back(name);
    _music = name;
    return true;
}

}  // namespace platform::audio
