#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::video {

// One video file read frame by frame: its first video stream decoded in order and each
// frame turned into RGBA on request. Only local files are read (the "file" protocol is
// the only one allowed, also for references inside the container), and a picture larger
// than MAX_SIDE on a side is refused. Every failure, at opening or while decoding, is a
// core::Error that names the file and the reason.
class VideoDecoder {
public:
    static constexpr int MAX_SIDE = 4096;

    // Opens the file at `path`; `name` is how errors name it.
    VideoDecoder(const std::string& path, const std::string& name);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int width() const;
    int height() const;
    // The length in seconds: the stream's, else the container's, else 0.
    double durationSeconds() const;
    // Frames a second as the stream declares them; 0 when it does not.
    double frameRate() const;
    // The codec of the first audio stream ("aac"), empty for a silent file.
    const std::string& audioCodec() const;

    // Decodes the next frame; false once the stream has no more. The frame's time is
    // framePts(), in seconds from the start.
    bool decodeNext();
    double framePts() const;
    // The frame decoded last as straight RGBA, width * height * 4 bytes, top row first
    // (opaque: a video has no alpha). Needs a decoded frame.
    void convert(std::vector<uint8_t>& rgba);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform::video
