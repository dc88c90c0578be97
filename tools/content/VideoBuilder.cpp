/*
 * Renders a short harbour scene frame by frame with cairo and encodes it, with an optional
 * synthetic sound track, into an MP4 held in memory. The description is read into a Film, which
 * gives the later steps their size, rate and length; drawFrame depends on nothing but that Film
 * and the time. The Encoder converts each picture, feeds the codecs and lets the muxer write into
 * a MemoryFile. The sound generator carries state from sample to sample, so it has to be read in
 * order. Frames are added in rising order, and finish comes last and once.
 */
#include "VideoBuilder.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "CairoSurface.h"
#include "platform/core/Error.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace content {

using platform::core::Error;

namespace {

// The settings of one film. The defaults repeat the fallbacks in readFilm, so the two have to be
// changed together.
struct Film {
    std::string title;
    std::string caption;
    bool dusk = false;
    int width = 640;
    int height = 360;
    int fps = 25;
    int seconds = 8;
    // The sound track: none, or the surf with a harbour bell.
    bool sound = false;
    int soundRate = 48000;
    int soundChannels = 2;
};

// Takes each setting from the description or falls back to a default, and throws on a value out of
// range before anything is drawn or encoded.
Film readFilm(const nlohmann::json& d, const std::string& name) {
    if (!d.is_object()) throw Error("video " + name + ": the description is not an object");
    Film film;
    film.title = d.value("title", "");
    film.caption = d.value("caption", "");
    const std::string sky = d.value("sky", "dawn");
    if (sky != "dawn" && sky != "dusk")
        throw Error("video " + name + ": sky \"" + sky + "\" is not dawn or dusk");
    film.dusk = sky == "dusk";
    film.width = d.value("width", 640);
    film.height = d.value("height", 360);
    film.fps = d.value("fps", 25);
    film.seconds = d.value("seconds", 8);
    // YUV420P, which the encoder is fed, holds one colour sample for each 2 by 2 block of pixels,
    // hence the even sides.
    if (film.width < 16 || film.height < 16 || film.width > 8190 || film.height > 8190 || film.width % 2 ||
        film.height % 2)
        throw Error("video " + name + ": the size must be even, 16 to 8190 a side");
    // Together these limits cap a film at 60 * 60 = 3600 frames.
    if (film.fps < 1 || film.fps > 60 || film.seconds < 1 || film.seconds > 60)
        throw Error("video " + name + ": fps 1 to 60 and seconds 1 to 60");
    const std::string sound = d.value("sound", "none");
    if (sound != "none" && sound != "surf")
        throw Error("video " + name + ": sound \"" + sound + "\" is not none or surf");
    film.sound = sound == "surf";
    // The sound settings are checked in a silent film as well.
    film.soundRate = d.value("soundRate", 48000);
    film.soundChannels = d.value("soundChannels", 2);
    if (film.soundRate < 8000 || film.soundRate > 96000 || film.soundChannels < 1 || film.soundChannels > 2)
        throw Error("video " + name + ": soundRate 8000 to 96000 and soundChannels 1 or 2");
    return film;
}

std::string averror(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Takes a colour as 0xRRGGBB and scales each byte to cairo's 0 to 1: 0xFFD88A gives about 1.0,
// 0.85 and 0.54.
void rgb(cairo_t* cr, uint32_t colour, double alpha = 1) {
    cairo_set_source_rgba(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                          (colour & 0xFF) / 255.0, alpha);
}

// Splits the colour as rgb does; `at` runs from 0 at the gradient's start to 1 at its end.
void stop(cairo_pattern_t* pattern, double at, uint32_t colour, double alpha = 1) {
    cairo_pattern_add_color_stop_rgba(pattern, at, ((colour >> 16) & 0xFF) / 255.0,
                                      ((colour >> 8) & 0xFF) / 255.0, (colour & 0xFF) / 255.0, alpha);
}

// Draws the text twice: a dark copy shifted right and down by a twentieth of the size, then the
// light one over it. At size 58 the shift is 2.9 points.
void centredText(cairo_t* cr, const std::string& text, double size, double centreX, double baseline,
                 double alpha) {
    if (text.empty() || alpha <= 0) return;
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    const double x = centreX - extents.x_advance / 2;
    rgb(cr, 0x0B0F1E, 0.6 * alpha);
    cairo_move_to(cr, x + size * 0.05, baseline + size * 0.05);
    cairo_show_text(cr, text.c_str());
    rgb(cr, 0xFFF4E0, alpha);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, text.c_str());
}

// The quay, its houses, a crane and the lighthouse, as dark shapes on the horizon, moved
// left by `pan` points.
void drawHarbour(cairo_t* cr, double pan, double horizon, bool dusk) {
    cairo_save(cr);
    cairo_translate(cr, -pan, 0);
    rgb(cr, 0x161A2E);
    // The quay.
    cairo_rectangle(cr, -20, horizon - 8, 980, 12);
    cairo_fill(cr);
    // Houses with pitched roofs and lit windows.
    const double houses[][3] = {{20, 70, 48},  {96, 56, 62},  {160, 80, 40}, {250, 60, 70},
                                {520, 66, 52}, {592, 90, 44}, {690, 58, 66}, {760, 74, 50}};
    // Each row holds the left edge, the width and the wall height. The roof overhangs the walls by
    // 4 on both sides, and its ridge rises by 0.35 of the width.
    for (const auto& h : houses) {
        const double x = h[0], w = h[1], tall = h[2];
        rgb(cr, 0x161A2E);
        cairo_rectangle(cr, x, horizon - 8 - tall, w, tall);
        cairo_fill(cr);
        cairo_move_to(cr, x - 4, horizon - 8 - tall);
        cairo_line_to(cr, x + w / 2, horizon - 8 - tall - w * 0.35);
        cairo_line_to(cr, x + w + 4, horizon - 8 - tall);
        cairo_close_path(cr);
        cairo_fill(cr);
        rgb(cr, dusk ? 0xFFD27A : 0xF2B45C, dusk ? 0.95 : 0.7);
        // The bounds keep the windows more than 3 points inside the right wall and clear of the
        // quay. The first house, 70 wide and 48 tall, gets two rows of three.
        for (double wy = horizon - tall + 4; wy < horizon - 18; wy += 16)
            for (double wx = x + 8; wx < x + w - 10; wx += 18) {
                cairo_rectangle(cr, wx, wy, 7, 8);
                cairo_fill(cr);
            }
    }
    // A crane over the quay: its lattice tower, the jib with its counterweight, and a
    // crate on the hook.
    rgb(cr, 0x161A2E);
    // Cairo reads the line width when a path is stroked, so each group of lines is stroked before
    // the next width is set.
    cairo_set_line_width(cr, 3);
    for (const double x : {372.0, 388.0}) {
        cairo_move_to(cr, x, horizon - 8);
        cairo_line_to(cr, x, horizon - 118);
    }
    // Seven diagonals, each rising 18 points to the right; the last ends at horizon - 134, above
    // the jib and below the peak its stays run from.
    for (double y = horizon - 8; y > horizon - 118; y -= 18) {
        cairo_move_to(cr, 372, y);
        cairo_line_to(cr, 388, y - 18);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, 340, horizon - 120);
    cairo_line_to(cr, 480, horizon - 120);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 380, horizon - 140);
    cairo_line_to(cr, 478, horizon - 121);
    cairo_move_to(cr, 380, horizon - 140);
    cairo_line_to(cr, 342, horizon - 121);
    cairo_move_to(cr, 466, horizon - 120);
    cairo_line_to(cr, 466, horizon - 74);
    cairo_stroke(cr);
    cairo_rectangle(cr, 340, horizon - 124, 16, 14);
    cairo_fill(cr);
    rgb(cr, 0x7A4A2A);
    cairo_rectangle(cr, 454, horizon - 74, 24, 18);
    cairo_fill(cr);
    // The lighthouse at the quay's end: a tapered tower with red bands and its lamp.
    const double lx = 880;
    cairo_move_to(cr, lx - 18, horizon - 8);
    cairo_line_to(cr, lx - 10, horizon - 150);
    cairo_line_to(cr, lx + 10, horizon - 150);
    cairo_line_to(cr, lx + 18, horizon - 8);
    cairo_close_path(cr);
    rgb(cr, 0xE9E4DA);
    cairo_fill(cr);
    rgb(cr, 0xB8322E);
    // Each band sits 40 points above the one before and is 4 narrower, following the taper while
    // staying centred: the widths are 34, 30 and 26.
    for (double band = 0; band < 3; ++band) {
        const double y = horizon - 40 - band * 40;
        cairo_rectangle(cr, lx - 17 + band * 2, y, 34 - band * 4, 14);
        cairo_fill(cr);
    }
    rgb(cr, 0x161A2E);
    cairo_rectangle(cr, lx - 14, horizon - 172, 28, 22);
    cairo_fill(cr);
    rgb(cr, 0xFFE9A8);
    cairo_arc(cr, lx, horizon - 161, 7, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

// x and y mark the foot of the mast on the deck line: the hull reaches 14 points below it and the
// mast 52 above.
void drawBoat(cairo_t* cr, double x, double y) {
    rgb(cr, 0x3B2A22);
    cairo_move_to(cr, x - 34, y);
    cairo_line_to(cr, x + 38, y);
    cairo_line_to(cr, x + 26, y + 14);
    cairo_line_to(cr, x - 24, y + 14);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 52);
    cairo_stroke(cr);
    rgb(cr, 0xF4EBDD);
    cairo_move_to(cr, x + 3, y - 50);
    cairo_line_to(cr, x + 32, y - 6);
    cairo_line_to(cr, x + 3, y - 6);
    cairo_close_path(cr);
    cairo_fill(cr);
    rgb(cr, 0xB8322E);
    cairo_move_to(cr, x - 3, y - 44);
    cairo_line_to(cr, x - 24, y - 8);
    cairo_line_to(cr, x - 3, y - 8);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// One frame of the film at `t` seconds, drawn at 640 x 360 and scaled to the film's size.
void drawFrame(cairo_t* cr, const Film& film, double t) {
    const double length = film.seconds;
    cairo_save(cr);
    // From here on coordinates are in 640 x 360 points. The two factors are independent, so a film
    // of other proportions is stretched, not cropped: 640 by 720 doubles the heights alone.
    cairo_scale(cr, film.width / 640.0, film.height / 360.0);
    const double horizon = 230;
    // The share of the film that has passed: 0 at the first frame and 199/200 at the last of 200.
    const double light = std::clamp(t / length, 0.0, 1.0);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizon);
    if (film.dusk) {
        stop(sky, 0, 0x141B3A);
        stop(sky, 0.55, 0x5B3F73);
        stop(sky, 1, 0xE0795A);
    } else {
        stop(sky, 0, 0x1D2B53);
        stop(sky, 0.5, 0xA9557E);
        stop(sky, 1, 0xF6B26B);
    }
    cairo_set_source(cr, sky);
    cairo_rectangle(cr, 0, 0, 640, horizon);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);

    // The sun rises at dawn and sinks at dusk.
    const double sunY = film.dusk ? horizon - 50 + light * 40 : horizon - 10 - light * 50;
    // sunY goes from 220 up to 170 at dawn and from 180 down to 220 at dusk. Past the radius of 90
    // the last stop's zero alpha carries on, so the glow has no visible edge.
    cairo_pattern_t* glow = cairo_pattern_create_radial(430, sunY, 10, 430, sunY, 90);
    stop(glow, 0, 0xFFE2A0, 0.9);
    stop(glow, 1, 0xFFB070, 0);
    cairo_set_source(cr, glow);
    cairo_rectangle(cr, 0, 0, 640, horizon);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // The disc has a radius of 24 and can reach below the horizon at 230; the sea, painted next,
    // covers that part, so this order matters.
    rgb(cr, 0xFFD88A);
    cairo_arc(cr, 430, sunY, 24, 0, 2 * M_PI);
    cairo_fill(cr);

    // The sea, with the sun's path on it and the swell moving.
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, horizon, 0, 360);
    stop(sea, 0, film.dusk ? 0x3A3158 : 0x3E4F7E);
    stop(sea, 1, 0x111A33);
    cairo_set_source(cr, sea);
    cairo_rectangle(cr, 0, horizon, 640, 360 - horizon);
    cairo_fill(cr);
    cairo_pattern_destroy(sea);
    cairo_set_line_width(cr, 2);
    for (int row = 0; row < 9; ++row) {
        // The rows lie further apart towards the viewer: the first three are at 240, 247.6 and
        // 258.4.
        const double y = horizon + 10 + row * row * 1.6 + row * 6;
        // Nearer rows move faster. The shift wraps at 60, which is the spacing of the dashes, so
        // the wrap does not show.
        const double shift = std::fmod(t * (14 + row * 3), 60.0);
        rgb(cr, 0xFFD88A, 0.5 - row * 0.04);
        cairo_move_to(cr, 430 - 30 - row * 6, y);
        cairo_line_to(cr, 430 + 30 + row * 6, y);
        cairo_stroke(cr);
        rgb(cr, 0xB7C4E8, 0.25);
        // Starting one spacing left of the edge leaves no gap there as the dashes move right.
        for (double x = -60 + shift; x < 640; x += 60) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 18 + row * 2, y);
            cairo_stroke(cr);
        }
    }

    // Drawn after the sea, since the quay reaches 4 points below the horizon. At 32 points a
    // second the lighthouse at 880 comes to about 625 by the end of an 8 second film, inside the
    // 640 wide view.
    drawHarbour(cr, t * 32, horizon, film.dusk);
    // The path from -60 to 700 is spread over the film's length, 95 points a second for 8 seconds,
    // and both its ends lie out of view. The sine rocks the boat by 3 points.
    drawBoat(cr, -60 + t * (760 / length), 292 + 3 * std::sin(t * 2.4));

    // The fades are in seconds and do not scale with the film: the title goes from nothing at 0.8
    // through half at 1.4 to full at 2.0, the caption from 1.8 to 3.0.
    const double titleAlpha = std::clamp((t - 0.8) / 1.2, 0.0, 1.0);
    centredText(cr, film.title, 58, 320, 96, titleAlpha);
    const double captionAlpha = std::clamp((t - 1.8) / 1.2, 0.0, 1.0);
    centredText(cr, film.caption, 22, 320, 130, captionAlpha);
    cairo_restore(cr);
}

// The sound track: the surf (noise through a low pass, swelling every four seconds, each
// side its own) and a harbour bell every two seconds from half a second on.
class Surf {
public:
    explicit Surf(const Film& film) : _rate(film.soundRate), _seeds(static_cast<size_t>(film.soundChannels)) {
        for (size_t c = 0; c < _seeds.size(); ++c)
            _seeds[c] = {0x2545F491u + 977u * static_cast<uint32_t>(c), 0};
    }
    // Sample `index` of `channel`, -1 to 1.
    float at(int64_t index, size_t channel) {
        // The index sets the swell and the bell, while the noise and its filter step on by one
        // with each call. So a channel has to be read once per sample, in rising order.
        const double t = static_cast<double>(index) / _rate;
        Side& side = _seeds[channel];
        // A linear congruential generator; the unsigned arithmetic wraps modulo 2^32.
        side.seed = side.seed * 1664525u + 1013904223u;
        // The upper 24 bits are used, as the low bits of such a generator repeat quickly; they map
        // to -1 up to just below 1.
        const double noise = static_cast<double>(side.seed >> 8) / static_cast<double>(1u << 24) * 2 - 1;
        // The low pass moves 6 percent of the way to the new noise with each sample, so fast
        // changes are damped.
        side.low += (noise - side.low) * 0.06;
        // Runs between 0.1 and 0.6; the second channel is 0.3 of a cycle, 1.2 seconds, ahead of
        // the first.
        const double swell = 0.35 + 0.25 * std::sin(2 * M_PI * (t / 4 + 0.3 * static_cast<double>(channel)));
        double value = side.low * swell * 1.6;
        // Zero at 0.5, 2.5 and 4.5 seconds. Before 0.5 it would already give the tail of an
        // earlier stroke, which the test below keeps out.
        const double sinceBell = std::fmod(t + 1.5, 2.0);
        if (t >= 0.5) {
            // A stroke falls to about 5 percent after one second. Both sines are zero at the
            // stroke, so it sets in without a jump.
            const double decay = std::exp(-sinceBell * 3);
            value += 0.25 * decay *
                     (std::sin(2 * M_PI * 660 * sinceBell) + 0.5 * std::sin(2 * M_PI * 990 * sinceBell));
        }
        return static_cast<float>(std::clamp(value, -1.0, 1.0));
    }

private:
    struct Side {
        uint32_t seed;
        double low;
    };
    int _rate;
    std::vector<Side> _seeds;
};

// The MP4 muxer writes its index at the end and seeks back to sizes: the film is kept
// in memory and grows as it is written.
struct MemoryFile {
    std::vector<uint8_t> bytes;
    // Where the next write lands; after a seek back it lies before the end of bytes.
    size_t position = 0;

    static int write(void* opaque, uint8_t* data, int size) {
        auto& file = *static_cast<MemoryFile*>(opaque);
        if (size <= 0) return 0;
        // Grows just by the part past the end: in a file of 100 bytes, writing 4 at 40 keeps the
        // size at 100 and moves the position to 44. After a seek past the end, resize fills the
        // gap with zeros.
        if (file.position + static_cast<size_t>(size) > file.bytes.size())
            file.bytes.resize(file.position + static_cast<size_t>(size));
        std::memcpy(file.bytes.data() + file.position, data, static_cast<size_t>(size));
        file.position += static_cast<size_t>(size);
        return size;
    }
    static int64_t seek(void* opaque, int64_t offset, int whence) {
        auto& file = *static_cast<MemoryFile*>(opaque);
        // AVSEEK_FORCE is a flag that may be added to whence, so it is masked off before the
        // comparisons.
        whence &= ~AVSEEK_FORCE;
        // This asks for the size and is no move, so the position stays.
        if (whence == AVSEEK_SIZE) return static_cast<int64_t>(file.bytes.size());
        int64_t target = offset;
        if (whence == SEEK_CUR) target += static_cast<int64_t>(file.position);
        if (whence == SEEK_END) target += static_cast<int64_t>(file.bytes.size());
        if (target < 0) return -1;
        file.position = static_cast<size_t>(target);
        return target;
    }
};

// Owns the FFmpeg objects of one film. Once constructed, it takes pictures and sound in rising
// time until finish hands the bytes away.
class Encoder {
public:
    Encoder(const Film& film, const std::string& name) : _name(name) {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!codec) fail("this libavcodec has no MPEG-4 encoder");
        if (avformat_alloc_output_context2(&_format, nullptr, "mp4", nullptr) < 0 || !_format)
            fail("no MP4 muxer");
        _format->flags |= AVFMT_FLAG_BITEXACT;
        constexpr int BUFFER = 1 << 16;
        // Comes from av_malloc because FFmpeg may replace this buffer; the destructor therefore
        // frees the one _io holds by then, not this pointer.
        auto* buffer = static_cast<uint8_t*>(av_malloc(BUFFER));
        _io = avio_alloc_context(buffer, BUFFER, 1, &_file, nullptr, &MemoryFile::write, &MemoryFile::seek);
        if (!_io) fail("out of memory");
        _format->pb = _io;
        _stream = avformat_new_stream(_format, nullptr);
        _codec = avcodec_alloc_context3(codec);
        if (!_stream || !_codec) fail("out of memory");
        _codec->width = film.width;
        _codec->height = film.height;
        _codec->pix_fmt = AV_PIX_FMT_YUV420P;
        // One tick is one frame, so a frame's pts is simply its index.
        _codec->time_base = AVRational{1, film.fps};
        _codec->framerate = AVRational{film.fps, 1};
        // Key frames are at most one second apart. With no B frames, packets leave in the order
        // the pictures came in.
        _codec->gop_size = film.fps;
        _codec->max_b_frames = 0;
        _codec->thread_count = 1;
        _codec->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_QSCALE;
        // With QSCALE set, this asks for a fixed quantiser of 6, in FFmpeg's lambda units, in
        // place of a bit rate.
        _codec->global_quality = FF_QP2LAMBDA * 6;
        // Has to be set before avcodec_open2, which then puts the codec's headers into extradata;
        // the parameters are copied to the stream after opening so that they include it.
        if (_format->oformat->flags & AVFMT_GLOBALHEADER) _codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (const int opened = avcodec_open2(_codec, codec, nullptr); opened < 0)
            fail("the encoder does not open: " + averror(opened));
        avcodec_parameters_from_context(_stream->codecpar, _codec);
        _stream->time_base = _codec->time_base;
        _stream->avg_frame_rate = _codec->framerate;
        // The header describes the streams, so the sound stream has to exist before it is written.
        // Writing it may also change a stream's time base, which send allows for.
        if (film.sound) openSound(film);
        if (const int header = avformat_write_header(_format, nullptr); header < 0)
            fail("the header cannot be written: " + averror(header));
        _frame = av_frame_alloc();
        _packet = av_packet_alloc();
        if (!_frame || !_packet) fail("out of memory");
        // av_frame_get_buffer works out the planes from these three fields, so they come first.
        _frame->format = AV_PIX_FMT_YUV420P;
        _frame->width = film.width;
        _frame->height = film.height;
        if (av_frame_get_buffer(_frame, 0) < 0) fail("out of memory");
        // Both sides have the same size: this converts the colour format and does not resize.
        _scale = sws_getContext(film.width, film.height, AV_PIX_FMT_BGRA, film.width, film.height,
                                AV_PIX_FMT_YUV420P, SWS_BILINEAR | SWS_BITEXACT | SWS_ACCURATE_RND, nullptr,
                                nullptr, nullptr);
        if (!_scale) fail("no colour conversion");
    }
    ~Encoder() {
        // These free calls accept null, so the sound members of a silent film need no test. The
        // streams belong to _format and go with it.
        av_frame_free(&_soundFrame);
        avcodec_free_context(&_soundCodec);
        sws_freeContext(_scale);
        av_packet_free(&_packet);
        av_frame_free(&_frame);
        avcodec_free_context(&_codec);
        if (_io) {
            // avio_context_free leaves the buffer alone, so it is freed first.
            av_freep(&_io->buffer);
            avio_context_free(&_io);
        }
        if (_format) {
            _format->pb = nullptr;
            avformat_free_context(_format);
        }
    }
    // The avio context holds the address of _file, so an Encoder has to stay where it was built.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // A cairo picture (native-endian ARGB32: B, G, R, A in memory) as the next frame.
    void add(const CairoSurface& picture, int64_t index) {
        // Cairo has to finish pending drawing before its pixels are read directly.
        cairo_surface_flush(picture.get());
        // The encoder may still hold a reference to the planes of the last frame; in that case the
        // frame gets new ones here and the old stay untouched.
        if (av_frame_make_writable(_frame) < 0) fail("out of memory");
        const uint8_t* planes[1] = {cairo_image_surface_get_data(picture.get())};
        const int strides[1] = {cairo_image_surface_get_stride(picture.get())};
        sws_scale(_scale, planes, strides, 0, picture.height(), _frame->data, _frame->linesize);
        _frame->pts = index;
        // A fixed quantiser comes with each frame.
        _frame->quality = _codec->global_quality;
        send(_frame);
    }
    // The sound up to the film's time `seconds`, in the encoder's frames; all of it when
    // `seconds` is the film's length.
    void addSound(double seconds) {
        if (!_soundCodec) return;
        // Counted from the start of the film, so rounding does not add up: at 44100 samples and 24
        // frames a second the first two calls aim at 1838 and 3675.
        const auto until = static_cast<int64_t>(std::llround(seconds * _soundCodec->sample_rate));
        while (_soundAt < until) {
            const int count = static_cast<int>(std::min<int64_t>(_soundCodec->frame_size, until - _soundAt));
            if (av_frame_make_writable(_soundFrame) < 0) fail("out of memory");
            _soundFrame->nb_samples = count;
            const auto channels = static_cast<size_t>(_soundCodec->ch_layout.nb_channels);
            // The format is planar, one array of floats per channel, and each channel is read in
            // rising order as Surf needs.
            for (int i = 0; i < count; ++i)
                for (size_t c = 0; c < channels; ++c)
                    reinterpret_cast<float*>(_soundFrame->extended_data[c])[i] = _surf->at(_soundAt + i, c);
            _soundFrame->pts = _soundAt;
            _soundAt += count;
            send(_soundCodec, _soundStream, _soundFrame);
        }
    }
    std::vector<uint8_t> finish() {
        // A null frame tells a codec to drain. The packets it held back have to be written before
        // the trailer, which completes the index.
        send(nullptr);
        if (_soundCodec) send(_soundCodec, _soundStream, nullptr);
        if (const int trailer = av_write_trailer(_format); trailer < 0)
            fail("the index cannot be written: " + averror(trailer));
        // Pushes what the avio buffer still holds into _file before its bytes are moved out.
        avio_flush(_io);
        return std::move(_file.bytes);
    }

private:
    [[noreturn]] void fail(const std::string& what) const { throw Error("video " + _name + ": " + what); }

    // Sets up the AAC stream with its codec, frame and generator. The log level it sets holds for
    // the whole process, not for this Encoder alone.
    void openSound(const Film& film) {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!codec) fail("this libavcodec has no AAC encoder");
        // The encoder's summary at its end is no news; failures come back as codes.
        av_log_set_level(AV_LOG_ERROR);
        _soundStream = avformat_new_stream(_format, nullptr);
        _soundCodec = avcodec_alloc_context3(codec);
        _soundFrame = av_frame_alloc();
        if (!_soundStream || !_soundCodec || !_soundFrame) fail("out of memory");
        _soundCodec->sample_fmt = AV_SAMPLE_FMT_FLTP;
        _soundCodec->sample_rate = film.soundRate;
        av_channel_layout_default(&_soundCodec->ch_layout, film.soundChannels);
        // 64000 bits a second per channel, so 128000 for stereo.
        _soundCodec->bit_rate = 64000 * film.soundChannels;
        _soundCodec->time_base = AVRational{1, film.soundRate};
        _soundCodec->thread_count = 1;
        _soundCodec->flags |= AV_CODEC_FLAG_BITEXACT;
        if (_format->oformat->flags & AVFMT_GLOBALHEADER) _soundCodec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (const int opened = avcodec_open2(_soundCodec, codec, nullptr); opened < 0)
            fail("the sound encoder does not open: " + averror(opened));
        avcodec_parameters_from_context(_soundStream->codecpar, _soundCodec);
        _soundStream->time_base = _soundCodec->time_base;
        _soundFrame->format = AV_SAMPLE_FMT_FLTP;
        _soundFrame->sample_rate = film.soundRate;
        // frame_size is filled in by avcodec_open2, so the frame's buffer can be sized only after
        // it.
        _soundFrame->nb_samples = _soundCodec->frame_size;
        if (av_channel_layout_copy(&_soundFrame->ch_layout, &_soundCodec->ch_layout) < 0 ||
            av_frame_get_buffer(_soundFrame, 0) < 0)
            fail("out of memory");
        _surf = std::make_unique<Surf>(film);
    }

    void send(AVFrame* frame) { send(_codec, _stream, frame); }
    // Hands one frame in and takes out the packets that are ready, which may be none or several.
    // EAGAIN means the codec wants more input, AVERROR_EOF that draining is complete.
    void send(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
        if (const int sent = avcodec_send_frame(codec, frame); sent < 0)
            fail("a frame cannot be encoded: " + averror(sent));
        while (true) {
            const int got = avcodec_receive_packet(codec, _packet);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return;
            if (got < 0) fail("a frame cannot be encoded: " + averror(got));
            // Codec and muxer may count in different ticks: at 25 fps and a stream time base of
            // 1/12800, pts 3 becomes 1536.
            av_packet_rescale_ts(_packet, codec->time_base, stream->time_base);
            _packet->stream_index = stream->index;
            // This call takes over the packet's data and leaves _packet blank, ready for the next
            // round.
            if (const int written = av_interleaved_write_frame(_format, _packet); written < 0)
                fail("a frame cannot be written: " + averror(written));
        }
    }

    std::string _name;
    MemoryFile _file;
    AVFormatContext* _format = nullptr;
    AVIOContext* _io = nullptr;
    AVStream* _stream = nullptr;
    AVCodecContext* _codec = nullptr;
    AVFrame* _frame = nullptr;
    AVPacket* _packet = nullptr;
    SwsContext* _scale = nullptr;
    AVStream* _soundStream = nullptr;
    AVCodecContext* _soundCodec = nullptr;
    AVFrame* _soundFrame = nullptr;
    std::unique_ptr<Surf> _surf;
    // Samples per channel made so far, which is also the pts of the next sound frame.
    int64_t _soundAt = 0;
};

}  // namespace

std::vector<uint8_t> VideoBuilder::build(const nlohmann::json& description, const std::string& name) {
    const Film film = readFilm(description, name);
    Encoder encoder(film, name);
    CairoSurface picture(film.width, film.height);
    const int64_t frames = static_cast<int64_t>(film.fps) * film.seconds;
    for (int64_t i = 0; i < frames; ++i) {
        cairo_t* cr = cairo_create(picture.get());
        // The surface is reused, so opaque black wipes the last frame; it also keeps alpha at 1,
        // and the conversion to YUV loses nothing by dropping it.
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        drawFrame(cr, film, static_cast<double>(i) / film.fps);
        cairo_destroy(cr);
        encoder.add(picture, i);
        // Sound is made up to the end of this frame, so the two streams advance together. The last
        // call reaches the full length: 200 / 25 = 8 seconds.
        encoder.addSound(static_cast<double>(i + 1) / film.fps);
    }
    return encoder.finish();
}

}  // namespace content
