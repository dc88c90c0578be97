/*
 * Opens a film through libavformat with the library's reach narrowed by whitelists, and pumps one
 * stream's packets through its decoder. openMediaFile returns an owning handle whose streams are
 * already probed; StreamFeed::receive then works on such a handle and on a codec context the
 * caller has opened, giving one frame a call. The feed remembers between calls that the file has
 * ended, so one feed serves one pass through one stream.
 */
#include "platform/video/MediaFile.h"

#include <vector>

#include "platform/core/Error.h"

extern "C" {
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

namespace platform::video {

std::string averror(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

MediaFile openMediaFile(const std::string& path, const std::string& name) {
    const auto fail = [&name](const std::string& what) { return core::Error("video " + name + ": " + what); };
    // The library's own chatter stays out of the game's log: every failure comes back
    // here and is reported with the file's name.
    av_log_set_level(AV_LOG_QUIET);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mov,mp4", 0);
    av_dict_set(&options, "codec_whitelist", FILM_CODECS, 0);
    AVFormatContext* raw = nullptr;
    const int opened = avformat_open_input(&raw, path.c_str(), nullptr, &options);
    // The library leaves the options it did not use in the dictionary, so it is freed whether the
    // opening worked or not.
    av_dict_free(&options);
    if (opened < 0) throw fail("cannot be opened: " + averror(opened));
    // A failed avformat_open_input has already freed the context, so ownership starts only here;
    // from now on a throw closes the file.
    MediaFile file(raw);
    // The streams are probed on this thread, as they are decoded.
    std::vector<AVDictionary*> probing(raw->nb_streams, nullptr);
    for (AVDictionary*& each : probing) av_dict_set(&each, "threads", "1", 0);
    const int found = avformat_find_stream_info(raw, probing.empty() ? nullptr : probing.data());
    for (AVDictionary*& each : probing) av_dict_free(&each);
    if (found < 0) throw fail("has no readable streams: " + averror(found));
    return file;
}

bool StreamFeed::receive(const std::string& name, AVFormatContext& format, AVCodecContext& codec, int stream,
                         AVPacket& packet, AVFrame& frame) {
    const auto fail = [&name](const std::string& what) { throw core::Error("video " + name + ": " + what); };
    while (true) {
        const int got = avcodec_receive_frame(&codec, &frame);
        if (got == 0) return true;
        if (got == AVERROR_EOF) return false;
        if (got != AVERROR(EAGAIN)) fail(_broken + ": " + averror(got));
        // EAGAIN asks for more input, and after the flush there is none to give.
        if (_flushed) return false;
        if (!_drained) {
            const int read = av_read_frame(&format, &packet);
            if (read == AVERROR_EOF) {
                _drained = true;
            } else if (read < 0) {
                fail("cannot be read: " + averror(read));
            } else {
                if (packet.stream_index != stream) {
                    av_packet_unref(&packet);
                    continue;
                }
                const int sent = avcodec_send_packet(&codec, &packet);
                // The decoder holds its own reference to the data, so this one is dropped before
                // the result is looked at and a throw leaves no packet behind.
                av_packet_unref(&packet);
                if (sent < 0 && sent != AVERROR(EAGAIN)) fail(_broken + ": " + averror(sent));
                continue;
            }
        }
        // The end of the file: the decoder gives the frames it holds back.
        const int sent = avcodec_send_packet(&codec, nullptr);
        if (sent < 0 && sent != AVERROR_EOF) fail(_broken + ": " + averror(sent));
        // The loop goes back to receiving: a decoder that holds two frames gives one now and one
        // on the next call, and the call after that meets AVERROR_EOF and returns false.
        _flushed = true;
    }
}

}  // namespace platform::video
