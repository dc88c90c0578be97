#pragma once

#include "game/notify/Ntf.h"

namespace game {

// Whether some collection is complete: the collections indicator shows or goes.
class NtfNeedCollectionIndicator final : public Ntf<NtfNeedCollectionIndicator, bool> {};

}  // namespace game
