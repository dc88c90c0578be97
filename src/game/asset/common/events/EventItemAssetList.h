#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/events/EventItemAsset.h"

namespace game {

// The items of a game event ("eventItem").
class EventItemAssetList : public AssetStorage {
public:
    EventItemAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source);

    std::shared_ptr<EventItemAsset> getByName(const std::string& name) const {
        return getAs<EventItemAsset>(name);
    }
    // The items that drop in the room, in list order; no chance is applied here.
    std::vector<std::shared_ptr<EventItemAsset>> getAllItemsByRoom(const std::string& room) const;
};

}  // namespace game
