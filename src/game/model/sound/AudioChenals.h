#pragma once

namespace game {

// The audio player's channels: the music (loops, one at a time), the ambience (loops one
// sound), the effects (played once, side by side) and the looped sounds (loop, side by side).
enum class AudioChenals { MUSIC = 0, EMBIENT = 1, EFFECTS = 2, LOOPED_SOUNDS = 3 };

}  // namespace game
