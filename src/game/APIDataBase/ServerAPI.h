#pragma once

namespace game {

// The game server's client, as far as the start-up needs it: whether the player's
// session is ready. A login sets it; a hard restart clears it until the next login.
class ServerAPI {
public:
    static bool playerReady() { return _playerReady; }
    static void setPlayerReady(bool ready) { _playerReady = ready; }

private:
    static inline bool _playerReady = false;
};

}  // namespace game
