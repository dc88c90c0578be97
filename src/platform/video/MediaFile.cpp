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
    av_dict_free(&options);
    if (opened < 0) throw fail("cannot be opened: " + averror(opened));
    MediaFile file(raw);
    // The streams are probed on this thread, as they are decoded.
    std::vector<AVDictionary*> probing(raw->nb_streams, nullptr);
    for (AVDictionary*& each : probing) av_dict_set(&each, "threads", "1", 0);
    const int found = avformat_find_stream_info(raw, probing.empty() ? nullptr : probing.data());
    for (AVDictionary*& each : probing) av_dict_free(&each);
    if (found < 0) throw fail("has no readable streams: " + averror(found));
    return file;
}

}  // namespace platform::video
