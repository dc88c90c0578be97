#pragma once

namespace game {

// The game's audio service, as far as the puzzle pack needs it: the board is handed
// the player that plays its sounds. Music, ambient sound and effect channels belong to
// the sound services.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
};

}  // namespace game
