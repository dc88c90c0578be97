#pragma once

#include <memory>
#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

namespace platform::video {

// What the decoders of this folder share: a video file opened for reading with the
// library's reach held to what a film of the game needs.
struct FormatClose {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
using MediaFile = std::unique_ptr<AVFormatContext, FormatClose>;

// The decoders a film may need: the MPEG-4 video the content tools write, H.264, and
// their usual sound.
inline constexpr const char* FILM_CODECS = "mpeg4,h264,aac,mp3";

// The library's message for an error code.
std::string averror(int code);

// Opens the local file at `path` and reads its streams' parameters. Local files only,
// also for what a container refers to; MP4 only, and only FILM_CODECS: every other
// demuxer and decoder of the library stays out of reach of a hostile file. A failure is
// a core::Error "video NAME: ...".
MediaFile openMediaFile(const std::string& path, const std::string& name);

}  // namespace platform::video
