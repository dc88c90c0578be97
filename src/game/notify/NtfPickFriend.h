#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class FriendGlobalAsset;

// A game friend was picked; nothing in the game sends it.
class NtfPickFriend final : public Ntf<NtfPickFriend, std::shared_ptr<FriendGlobalAsset>> {};

}  // namespace game
