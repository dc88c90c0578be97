#pragma once

#include <string>

namespace game {

// The audio player's channels: the music (loops, one at a time), the ambience (loops one
// sound), the effects (played once, side by side) and the looped sounds (loop, side by side).
enum class AudioChenals { MUSIC = 0, EMBIENT = 1, EFFECTS = 2, LOOPED_SOUNDS = 3 };

// The channel's name: its field in the stored "volume".
inline std::string audioChenalName(AudioChenals chenal) {
    switch (chenal) {
        case AudioChenals::MUSIC:
            return "MUSIC";
        case AudioChenals::EMBIENT:
            return "EMBIENT";
        case AudioChenals::EFFECTS:
            return "EFFECTS";
        case AudioChenals::LOOPED_SOUNDS:
            return "LOOPED_SOUNDS";
    }
    return {};
}

}  // namespace game
