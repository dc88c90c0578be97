#include "game/model/social/FriendsController.h"

namespace game {

void FriendsController::initSocialFriends(const platform::core::Value& list) {
    _friends.clear();
    if (!list.isList()) return;
    for (const platform::core::Value& entry : list.asList())
        if (entry.isObject() && entry.get("auth_key").isText()) _friends.push_back(entry);
}

}  // namespace game
