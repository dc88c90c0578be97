/*
 * Reads an event item's score and rooms on top of its count and chance, and answers whether it
 * drops in a given room.
 */
#include "game/asset/common/events/EventItemAsset.h"

#include <algorithm>

#include "game/asset/common/AssetValues.h"

namespace game {

EventItemAsset::EventItemAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                               const Location& locationPrefix, const Arguments& customArgs)
    : AssetItemWithCountAndChance(std::move(env), std::move(source), locationPrefix, customArgs),
      _score(getFirstInt("score")),
      _roomList(AssetValues::texts(getPropertyList("room"))) {}

// An item with no rooms listed drops in none, unlike QuestTaskRoomAsset, where an empty list
// admits any room.
bool EventItemAsset::dropsIn(const std::string& room) const {
    return std::find(_roomList.begin(), _roomList.end(), room) != _roomList.end();
}

}  // namespace game
