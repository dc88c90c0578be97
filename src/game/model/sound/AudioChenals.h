#pragma once

#include <string>

namespace game {

// The sound channels. Their names are the fields of the stored "volume".
enum class AudioChenals { MUSIC, EMBIENT, EFFECTS, LOOPED_SOUNDS };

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
