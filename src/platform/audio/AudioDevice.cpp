#include "platform/audio/AudioDevice.h"

#include <charconv>
#include <cmath>

namespace platform::audio {

namespace {

std::string shortest(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

}  // namespace

std::string AudioDevice::playLine(const std::string& name, const Playback& how) {
    std::string line = "audio: play " + name + " on " + how.channel + " at " + shortest(how.volume) +
                       " from " + std::to_string(std::lround(how.offsetMs)) + " ms";
    if (how.loop) line += ", looping";
    if (how.fadeIn) line += ", fading in";
    return line;
}

}  // namespace platform::audio
