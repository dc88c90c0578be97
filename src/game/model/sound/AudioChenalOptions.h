#pragma once

#include "game/model/sound/AudioChenals.h"

namespace game {

// How a channel plays what is added to it.
struct AudioChenalOptions {
    AudioChenals chanalType = AudioChenals::EFFECTS;
    // The volume a sound added to the channel starts at, 0 to 1.
    double volume = 1;
    // A sound added repeats without end.
    bool autoLoop = false;
    // Adding a sound stops every sound already on the channel.
    bool monoSound = false;
    // Earlier sounds stay listed when a sound is added, so that a later clear stops them
    // too; otherwise the list holds only the newest sound.
    bool queueSound = false;

    // The fixed rules of a channel, with the volume a sound starts at.
    static AudioChenalOptions of(AudioChenals channel, double volume) {
        switch (channel) {
            case AudioChenals::MUSIC:
                return {channel, volume, true, true, true};
            case AudioChenals::EMBIENT:
                return {channel, volume, true, true, false};
            case AudioChenals::EFFECTS:
                return {channel, volume, false, false, false};
            case AudioChenals::LOOPED_SOUNDS:
                return {channel, volume, true, false, false};
        }
        return {channel, volume};
    }
};

}  // namespace game
