#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace content {

// Draws the story's short films with cairo and encodes them with libavcodec's own MPEG-4
// encoder into MP4, silent or with a sound track in libavcodec's own AAC. The film is the harbour at dawn (or
// dusk): the quay and the lighthouse pan past, a boat crosses the water, and the title with its caption fades
// in. The same description gives the same bytes.
//
// Description: "title" and "caption" (texts), "sky" ("dawn" or "dusk"; dawn by default),
// "width" and "height" (even pixels, 640 x 360 by default, at most 8190), "fps" (25) and "seconds" (8),
// "sound" ("none" by default, or "surf": the surf with a harbour bell), "soundRate" (48000
// Hz, 8000 to 96000) and "soundChannels" (2, or 1).
// A bad value fails with a core::Error naming `name`.
class VideoBuilder {
public:
    static std::vector<uint8_t> build(const nlohmann::json& description, const std::string& name);
};

}  // namespace content
