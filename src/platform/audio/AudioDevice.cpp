/*
 * Formats the log lines for playbacks and PCM streams, with volumes written the same way in both.
 */
#include "platform/audio/AudioDevice.h"

#include <charconv>
#include <cmath>

namespace platform::audio {

std::string AudioDevice::volumeText(double value) {
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same double:
    // 0.5 gives "0.5" and 1.0 gives "1". It adds no terminator, so the returned end pointer bounds
    // the string.
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

std::string AudioDevice::streamLine(const std::string& name, const std::string& channel, double volume,
                                    PcmFormat format) {
    return "audio: stream " + name + " on " + channel + " at " + volumeText(volume) + ", " +
           std::to_string(format.rate) + " Hz, " + std::to_string(format.channels) + " channels";
}

std::string AudioDevice::playLine(const std::string& name, const Playback& how) {
    std::string line = "audio: play " + name + " on " + how.channel + " at " + volumeText(how.volume) +
                       " from " + std::to_string(std::lround(how.offsetMs)) + " ms";
    if (how.loop) line += ", looping";
    if (how.fadeIn) line += ", fading in";
    return line;
}

}  // namespace platform::audio
