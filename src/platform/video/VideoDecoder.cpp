/*
 * Decodes a film's picture frame by frame and converts the current frame to RGBA on request.
 * Opening picks the stream, checks its size, opens the codec and fixes the output size, duration
 * and frame rate for the decoder's whole life. decodeNext replaces the one frame held and works
 * out its time; convert scales that frame to the fixed size, so it has to be called before the
 * next decodeNext if the frame is wanted. Decoding and converting are separate so that a caller
 * can look at a frame's time first.
 */
#include "platform/video/VideoDecoder.h"

#include <cmath>
#include <vector>

#include "platform/core/Error.h"
#include "platform/video/MediaFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace platform::video {

using core::Error;

namespace {

struct ScaleFree {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};

// Both sides have to lie in 1 to MAX_SIDE. It is applied to the size the container declares and
// again to each decoded frame, because the two can differ.
bool sizeAllowed(int width, int height) {
    return width > 0 && height > 0 && width <= VideoDecoder::MAX_SIDE && height <= VideoDecoder::MAX_SIDE;
}

}  // namespace

struct VideoDecoder::Impl {
    std::string name;
    MediaFile format;
    Codec codec;
    Frame frame{av_frame_alloc()};
    Packet packet{av_packet_alloc()};
    std::unique_ptr<SwsContext, ScaleFree> scale;
    int stream = -1;
    AVRational timeBase{1, 1};
    int width = 0;
    int height = 0;
    double duration = 0;
    double frameRate = 0;
    std::string audioCodec;
    double pts = 0;
    // True only between a decodeNext that returned true and the next call of it; convert refuses
    // to run otherwise.
    bool haveFrame = false;
    StreamFeed feed{"broken data"};

    [[noreturn]] void fail(const std::string& what) const { throw Error("video " + name + ": " + what); }

    void open(const std::string& path) {
        if (!frame || !packet) fail("out of memory");
        format = openMediaFile(path, name);
        AVFormatContext* raw = format.get();
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) fail("has no video stream of a known codec");
        const AVStream* video = raw->streams[stream];
        if (!sizeAllowed(video->codecpar->width, video->codecpar->height))
            fail("has a picture of " + std::to_string(video->codecpar->width) + "x" +
                 std::to_string(video->codecpar->height) + ", outside 1 to " + std::to_string(MAX_SIDE));
        // Only the name of the first audio stream's codec is noted, from the container's
        // parameters; no sound is decoded here.
        for (unsigned i = 0; i < raw->nb_streams; ++i)
            if (raw->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
                audioCodec = avcodec_get_name(raw->streams[i]->codecpar->codec_id);
                break;
            }
        codec.reset(avcodec_alloc_context3(decoder));
        if (!codec) fail("out of memory");
        if (const int copied = avcodec_parameters_to_context(codec.get(), video->codecpar); copied < 0)
            fail("has broken codec parameters: " + averror(copied));
        // Lets the decoder itself turn down a picture of more than 4096 * 4096 = 16777216 pixels
        // before it allocates one. This bounds the area alone: 8192x2048 has exactly that many,
        // and it is sizeAllowed that rejects its width.
        codec->max_pixels = static_cast<int64_t>(MAX_SIDE) * MAX_SIDE;
        codec->thread_count = 1;
        AVDictionary* decoding = nullptr;
        av_dict_set(&decoding, "codec_whitelist", FILM_CODECS, 0);
        const int started = avcodec_open2(codec.get(), decoder, &decoding);
        av_dict_free(&decoding);
        if (started < 0) fail("cannot be decoded: " + averror(started));
        // The declared size becomes the output size, and frames of another size are scaled to it,
        // so a caller's buffer and texture never change size midway.
        width = video->codecpar->width;
        height = video->codecpar->height;
        timeBase = video->time_base;
        // The stream counts its duration in its own time base, the container in microseconds:
        // 128000 at 1/12800 and 10000000 both mean 10 s. With neither known the duration stays 0.
        if (video->duration != AV_NOPTS_VALUE && video->duration > 0)
            duration = static_cast<double>(video->duration) * av_q2d(timeBase);
        else if (raw->duration != AV_NOPTS_VALUE && raw->duration > 0)
            duration = static_cast<double>(raw->duration) / AV_TIME_BASE;
        if (video->avg_frame_rate.num > 0 && video->avg_frame_rate.den > 0)
            frameRate = av_q2d(video->avg_frame_rate);
        if (!std::isfinite(duration) || duration < 0) duration = 0;
    }

    bool receive() { return feed.receive(name, *format, *codec, stream, *packet, *frame); }
};

VideoDecoder::VideoDecoder(const std::string& path, const std::string& name)
    : _impl(std::make_unique<Impl>()) {
    _impl->name = name;
    _impl->open(path);
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::width() const {
    return _impl->width;
}

int VideoDecoder::height() const {
    return _impl->height;
}

double VideoDecoder::durationSeconds() const {
    return _impl->duration;
}

double VideoDecoder::frameRate() const {
    return _impl->frameRate;
}

const std::string& VideoDecoder::audioCodec() const {
    return _impl->audioCodec;
}

bool VideoDecoder::decodeNext() {
    Impl& d = *_impl;
    // The old frame's buffers are let go first, and haveFrame is cleared before anything can
    // throw, so a failed decode leaves no stale frame to convert.
    av_frame_unref(d.frame.get());
    d.haveFrame = false;
    if (!d.receive()) return false;
    if (!sizeAllowed(d.frame->width, d.frame->height)) d.fail("has a frame outside the allowed size");
    const int64_t stamp = d.frame->best_effort_timestamp;
    const double step = d.frameRate > 0 ? 1 / d.frameRate : 0;
    // Times count from the stream's first stamp: stamp 1536 with start 1024 at 1/12800 gives 0.04
    // s.
    if (stamp != AV_NOPTS_VALUE) {
        const double start = d.format->streams[d.stream]->start_time != AV_NOPTS_VALUE
                                 ? static_cast<double>(d.format->streams[d.stream]->start_time)
                                 : 0;
        d.pts = (static_cast<double>(stamp) - start) * av_q2d(d.timeBase);
    } else {
        // A frame without a stamp follows the one before it by one frame's length, so at 25 frames
        // a second 1.00 is followed by 1.04. With no known rate it keeps the previous time.
        d.pts += step;
    }
    if (!std::isfinite(d.pts)) d.pts = 0;
    d.haveFrame = true;
    return true;
}

// Keeps the last frame's time after decodeNext has returned false.
double VideoDecoder::framePts() const {
    return _impl->pts;
}

void VideoDecoder::convert(std::vector<uint8_t>& rgba) {
    Impl& d = *_impl;
    if (!d.haveFrame) d.fail("no frame to convert");
    const AVFrame& frame = *d.frame;
    // The cached call takes over the old context and either returns it, when sizes and format
    // still match, or frees it and makes a new one. That is why it is released first: the pointer
    // must not be owned twice.
    d.scale.reset(sws_getCachedContext(d.scale.release(), frame.width, frame.height,
                                       static_cast<AVPixelFormat>(frame.format), d.width, d.height,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!d.scale) d.fail("has frames of a pixel format that cannot be converted");
    rgba.resize(static_cast<size_t>(d.width) * static_cast<size_t>(d.height) * 4);
    // RGBA is packed in one plane, so only the first pointer and stride are used. A 640x360
    // picture has rows of 2560 bytes and fills 921600 in all.
    uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {d.width * 4, 0, 0, 0};
    const int rows = sws_scale(d.scale.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    if (rows <= 0) d.fail("a frame could not be converted");
}

}  // namespace platform::video
