/*
 * Decodes a film's audio stream and resamples it into interleaved 16-bit blocks timed against the
 * picture. The constructor checks the device's format and opens file and codec; the resampler is
 * set up only when the first decoded frame shows what the sound really is. Each call of next then
 * pulls a frame through the shared StreamFeed, converts it and stamps the block. Times come from
 * the first frame's stamp plus a running count of the samples given, so blocks follow each other
 * without gaps or overlaps.
 */
#include "platform/video/SoundDecoder.h"

#include <cmath>

#include "platform/core/Error.h"
#include "platform/video/MediaFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libswresample/swresample.h>
}

namespace platform::video {

using core::Error;

namespace {

struct ResampleFree {
    void operator()(SwrContext* context) const { swr_free(&context); }
};

}  // namespace

// Holds the library's objects and the running state of one pass through the sound. Errors thrown
// by fail carry `name`, so it has to be set before anything else is called.
struct SoundDecoder::Impl {
    std::string name;
    int rate = 0;
    int channels = 0;
    MediaFile format;
    Codec codec;
    Frame frame{av_frame_alloc()};
    Packet packet{av_packet_alloc()};
    // Null until the first frame is decoded, which is also how next knows at the end whether there
    // is a tail to fetch.
    std::unique_ptr<SwrContext, ResampleFree> resample;
    int stream = -1;
    AVRational timeBase{1, 1};
    // Where the film's picture starts, in seconds.
    double origin = 0;
    // The time of the first block, and the frames given since.
    double start = 0;
    // Counted in output frames, at `rate`, and not in those of the file.
    uint64_t given = 0;
    // What the resampler was set up for.
    int inRate = 0;
    int inFormat = -1;
    AVChannelLayout inLayout{};
    StreamFeed feed{"broken sound"};
    bool done = false;

    // The layout is a plain struct that may own memory, so it is released by hand; the other
    // library objects free themselves.
    ~Impl() { av_channel_layout_uninit(&inLayout); }

    [[noreturn]] void fail(const std::string& what) const { throw Error("video " + name + ": " + what); }

    void open(const std::string& path) {
        if (!frame || !packet) fail("out of memory");
        format = openMediaFile(path, name);
        AVFormatContext* raw = format.get();
        const int video = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        const AVCodec* decoder = nullptr;
        // Passing the picture's stream as the related one prefers sound that belongs with it; a
        // negative `video`, for a file without picture, just drops that preference.
        stream = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, video, &decoder, 0);
        if (stream < 0 || !decoder) fail("has no sound of a known codec");
        // A picture whose first stamp is 1024 in a time base of 1/12800 starts at 0.08 s, and that
        // much is later taken off the sound's time. Without a picture or a stamp the origin stays
        // 0.
        if (video >= 0 && raw->streams[video]->start_time != AV_NOPTS_VALUE)
            origin =
                static_cast<double>(raw->streams[video]->start_time) * av_q2d(raw->streams[video]->time_base);
        const AVStream* sound = raw->streams[stream];
        codec.reset(avcodec_alloc_context3(decoder));
        if (!codec) fail("out of memory");
        if (const int copied = avcodec_parameters_to_context(codec.get(), sound->codecpar); copied < 0)
            fail("has broken sound parameters: " + averror(copied));
        codec->thread_count = 1;
        AVDictionary* decoding = nullptr;
        av_dict_set(&decoding, "codec_whitelist", FILM_CODECS, 0);
        const int started = avcodec_open2(codec.get(), decoder, &decoding);
        av_dict_free(&decoding);
        if (started < 0) fail("its sound cannot be decoded: " + averror(started));
        timeBase = sound->time_base;
    }

    bool receive() { return feed.receive(name, *format, *codec, stream, *packet, *frame); }

    // Sets the resampler up for the first frame; a later frame of another kind is broken data.
    void resampleFor(const AVFrame& decoded) {
        if (resample) {
            if (decoded.sample_rate != inRate || decoded.format != inFormat ||
                av_channel_layout_compare(&decoded.ch_layout, &inLayout) != 0)
                fail("its sound changes its format midway");
            return;
        }
        const int inChannels = decoded.ch_layout.nb_channels;
        if (inChannels < 1 || inChannels > MAX_CHANNELS || decoded.sample_rate < 1 ||
            decoded.sample_rate > MAX_RATE)
            fail("has a sound of " + std::to_string(inChannels) + " channels at " +
                 std::to_string(decoded.sample_rate) + " Hz, outside 1 to " + std::to_string(MAX_CHANNELS) +
                 " channels and 1 to " + std::to_string(MAX_RATE) + " Hz");
        if (decoded.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&inLayout, inChannels);
        else if (av_channel_layout_copy(&inLayout, &decoded.ch_layout) < 0)
            fail("out of memory");
        // The resampler copies the layouts it is given, so this one is only needed for the call.
        AVChannelLayout outLayout{};
        av_channel_layout_default(&outLayout, channels);
        SwrContext* raw = nullptr;
        const int set =
            swr_alloc_set_opts2(&raw, &outLayout, AV_SAMPLE_FMT_S16, rate, &inLayout,
                                static_cast<AVSampleFormat>(decoded.format), decoded.sample_rate, 0, nullptr);
        av_channel_layout_uninit(&outLayout);
        // Ownership is taken before the result is checked, so a failure below still frees the
        // context.
        resample.reset(raw);
        if (set < 0 || !resample) fail("its sound cannot be resampled: " + averror(set));
        if (const int ready = swr_init(resample.get()); ready < 0)
            fail("its sound cannot be resampled: " + averror(ready));
        inRate = decoded.sample_rate;
        inFormat = decoded.format;
        const int64_t stamp = decoded.best_effort_timestamp;
        // Only the first frame's stamp is read. The result is negative for sound that begins
        // before the picture: stamp 0 with an origin of 0.08 gives -0.08.
        if (stamp != AV_NOPTS_VALUE) start = static_cast<double>(stamp) * av_q2d(timeBase) - origin;
        if (!std::isfinite(start)) start = 0;
    }

    // Resamples `input` frames (none: what the resampler still holds) into the block.
    void convert(const uint8_t** input, int frames, Block& block) {
        // This is an upper bound that includes what the resampler has buffered, so the block is
        // sized for it first and cut to what was really made afterwards. With room for 1200
        // frames, 1114 made and 2 channels, 2400 samples shrink to 2228.
        const int room = swr_get_out_samples(resample.get(), frames);
        if (room < 0) fail("its sound cannot be resampled: " + averror(room));
        block.samples.resize(static_cast<size_t>(room) * static_cast<size_t>(channels));
        uint8_t* output[1] = {reinterpret_cast<uint8_t*>(block.samples.data())};
        const int made = swr_convert(resample.get(), output, room, input, frames);
        if (made < 0) fail("its sound cannot be resampled: " + averror(made));
        block.frames = static_cast<size_t>(made);
        block.samples.resize(block.frames * static_cast<size_t>(channels));
        // The block's time is taken before its own frames are counted: with start 0.5, rate 48000
        // and 24000 frames given so far, it begins at 1.0 s.
        block.pts = start + static_cast<double>(given) / rate;
        given += block.frames;
    }
};

SoundDecoder::SoundDecoder(const std::string& path, const std::string& name, int rate, int channels)
    : _impl(std::make_unique<Impl>()) {
    _impl->name = name;
    // Checked before the file is touched, since `rate` is a divisor and `channels` sizes the
    // buffers later on.
    if (rate < 1 || rate > MAX_RATE || channels < 1 || channels > MAX_CHANNELS)
        _impl->fail("the sound device takes " + std::to_string(channels) + " channels at " +
                    std::to_string(rate) + " Hz");
    _impl->rate = rate;
    _impl->channels = channels;
    _impl->open(path);
}

SoundDecoder::~SoundDecoder() = default;

int SoundDecoder::rate() const {
    return _impl->rate;
}

int SoundDecoder::channels() const {
    return _impl->channels;
}

bool SoundDecoder::next(Block& block) {
    Impl& d = *_impl;
    while (!d.done) {
        av_frame_unref(d.frame.get());
        if (!d.receive()) {
            // Set before the tail is fetched, so the tail is given once and every later call
            // returns false without touching the decoder.
            d.done = true;
            // The tail the resampler holds back.
            if (!d.resample) return false;
            d.convert(nullptr, 0, block);
            return block.frames > 0;
        }
        d.resampleFor(*d.frame);
        d.convert(const_cast<const uint8_t**>(d.frame->extended_data), d.frame->nb_samples, block);
        // The resampler may swallow a short frame whole and give nothing yet; an empty block is
        // not handed out, the next frame is decoded instead.
        if (block.frames > 0) return true;
    }
    return false;
}

}  // namespace platform::video
