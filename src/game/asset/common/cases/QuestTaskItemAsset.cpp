#include "game/asset/common/cases/QuestTaskItemAsset.h"

#include "game/asset/common/AssetValues.h"

namespace game {

QuestTaskItemAsset::QuestTaskItemAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                       const Location& locationPrefix, const Arguments& customArgs)
    : QuestTaskAsset(std::move(env), std::move(source), locationPrefix, customArgs) {
    const auto rooms = AssetValues::texts(getPropertyList("roomID"));
    _room = rooms.empty() ? roomID() : rooms.front();
    // A single room is the task's room only; the data lists drop rooms as a list.
    if (this->source().get("roomID").isList()) _roomsDrop = rooms;
    _item = std::make_shared<QuestTaskRoomItemAsset>(this->env(), this->source().get("specialItem"));
}

}  // namespace game
