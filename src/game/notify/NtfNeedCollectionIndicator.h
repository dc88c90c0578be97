#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The collections button's indicator is to show (true) or hide (false).
class NtfNeedCollectionIndicator final : public Ntf<NtfNeedCollectionIndicator, bool> {};

}  // namespace game
