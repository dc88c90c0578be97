// A video file of the storage folder: opened, its first frames decoded and converted, and
// the first blocks of its sound decoded and resampled.
// The decoder reads files only, so each input is written to a file of the run first.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/video/SoundDecoder.h"
#include "platform/video/VideoDecoder.h"

using platform::core::Error;
using platform::video::SoundDecoder;
using platform::video::VideoDecoder;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/fuzz_video_" + std::to_string(getpid()) + ".mp4";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        VideoDecoder decoder(path, "fuzz video");
        std::vector<uint8_t> rgba;
        for (int frame = 0; frame < 8 && decoder.decodeNext(); ++frame) decoder.convert(rgba);
    } catch (const Error&) {
    }
    try {
        SoundDecoder sound(path, "fuzz video", 44100, 2);
        SoundDecoder::Block block;
        for (int each = 0; each < 16 && sound.next(block); ++each) {
        }
    } catch (const Error&) {
    }
    return 0;
}
