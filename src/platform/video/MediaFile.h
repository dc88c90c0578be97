#pragma once

#include <memory>
#include <string>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace platform::video {

// What the decoders of this folder share: a video file opened for reading with the
// library's reach held to what a film of the game needs.
struct FormatClose {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
using MediaFile = std::unique_ptr<AVFormatContext, FormatClose>;

struct CodecFree {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using Codec = std::unique_ptr<AVCodecContext, CodecFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;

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

// One stream of a film read through its decoder. `receive` feeds the decoder the
// stream's packets until it gives a frame and, at the file's end, takes back the frames
// it holds; false once it has given the last. A failure is a core::Error "video NAME:
// BROKEN: ..." (or "cannot be read" for the file itself).
class StreamFeed {
public:
    explicit StreamFeed(std::string broken) : _broken(std::move(broken)) {}

    bool receive(const std::string& name, AVFormatContext& format, AVCodecContext& codec, int stream,
                 AVPacket& packet, AVFrame& frame);

private:
    std::string _broken;
    bool _drained = false;
    bool _flushed = false;
};

}  // namespace platform::video
