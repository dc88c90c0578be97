#pragma once

#include <memory>
#include <vector>

#include "game/notify/Ntf.h"

namespace game {

class CollectionAsset;
class CollectionItemView;

// A completed collection's items fly into its reward slot: the collection, the reward slot's view
// and the item views.
class NtfAnimateCollectionCollect final
    : public Ntf<NtfAnimateCollectionCollect, std::shared_ptr<CollectionAsset>,
                 std::shared_ptr<CollectionItemView>, std::vector<std::shared_ptr<CollectionItemView>>> {};

}  // namespace game
