#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class CollectionAsset;

// A collection is to be completed when its items are there.
class NtfTryCompleteCollection final
    : public Ntf<NtfTryCompleteCollection, std::shared_ptr<CollectionAsset>> {};

}  // namespace game
