#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class CollectionAsset;
class InventoryItemAsset;

// A collection's progress is to be shown: the collection and the item that came.
class NtfShowCollectionProgress final
    : public Ntf<NtfShowCollectionProgress, std::shared_ptr<CollectionAsset>,
                 std::shared_ptr<InventoryItemAsset>> {};

}  // namespace game
