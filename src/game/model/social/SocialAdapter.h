#pragma once

#include <string>
#include <vector>

namespace game {

// What a social network's login gives the game: the player's id there, the network's
// access token, the platform word the game server knows it by, and the friends' ids.
struct SocialAdapter {
    std::string playerId;
    std::string token;
    std::string platformKey;  // "fb" or "vk"
    std::vector<std::string> friends;
};

}  // namespace game
