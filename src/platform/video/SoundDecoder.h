#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::video {

// The sound of a video file: its first audio stream decoded in order and resampled with
// libswresample into the samples a sound device takes (signed 16 bits, `channels`
// interleaved, at `rate`), a block for each decoded frame. A block's time is counted
// from the start of the film's picture, so the two run on one clock. Only local files
// are read, with the same limits as the picture's decoder; a sound of more than
// MAX_CHANNELS channels or outside 1 to MAX_RATE Hz is refused. Every failure is a
// core::Error that names the file and the reason.
class SoundDecoder {
public:
    static constexpr int MAX_CHANNELS = 8;
    static constexpr int MAX_RATE = 384000;

    struct Block {
        // Seconds from the film's start.
        double pts = 0;
        size_t frames = 0;
        // frames * channels samples.
        std::vector<int16_t> samples;
    };

    // Opens the file at `path`; `name` is how errors name it. Fails when it has no sound.
    SoundDecoder(const std::string& path, const std::string& name, int rate, int channels);
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    int rate() const;
    int channels() const;

    // The next block; false once the sound has no more.
    bool next(Block& block);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform::video
