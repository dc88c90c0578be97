#pragma once

#include <string>
#include <vector>

namespace game {

// A friend's social profile, as the network's friends query gives it.
struct SocialFriendInfo {
    std::string vid;
    std::string nameFull;
    std::string photo;
};

// What a social network's login gives the game: the player's id there, the network's
// access token, the platform word the game server knows it by, the friends' ids and
// their profiles, and the player's own name and photo.
struct SocialAdapter {
    std::string playerId;
    std::string token;
    std::string platformKey;  // "fb" or "vk"
    std::vector<std::string> friends;
    std::vector<SocialFriendInfo> friendsInfo;
    // The player's own profile there; empty until the profile query has answered.
    std::string nameFull;
    std::string photo;
};

}  // namespace game
