#pragma once

#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace game {

// The player's social friends as the game server describes them.
class FriendsController {
public:
    // The social friends' ids, set when the game session is captured.
    std::vector<std::string> friendsAuthKeys;

    // Takes the friend entries of the server (`auth_key`, `profile`, `wish`, `location`,
    // `decor`); entries that are not objects with an `auth_key` are skipped.
    void initSocialFriends(const platform::core::Value& list);
    const std::vector<platform::core::Value>& socialFriends() const { return _friends; }

private:
    std::vector<platform::core::Value> _friends;
};

}  // namespace game
