#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class FriendGlobalAsset;

// A friend was chosen.
class NtfPickFriend final : public Ntf<NtfPickFriend, std::shared_ptr<FriendGlobalAsset>> {};

}  // namespace game
