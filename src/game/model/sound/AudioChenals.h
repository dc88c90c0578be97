#pragma once

#include <array>
#include <string>

namespace game {

// The mixer's four channels, in their order: the music, the ambience, the effects and
// the looped sounds. Their names are the fields of the stored "volume".
enum class AudioChenals { MUSIC = 0, EMBIENT = 1, EFFECTS = 2, LOOPED_SOUNDS = 3 };

inline constexpr std::array<AudioChenals, 4> ALL_AUDIO_CHENALS = {
    AudioChenals::MUSIC, AudioChenals::EMBIENT, AudioChenals::EFFECTS, AudioChenals::LOOPED_SOUNDS};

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
