#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/cases/QuestTaskRoomItemAsset.h"

namespace game {

// A task that collects items dropped in rooms. `roomID` is a list here: its first entry
// is the task's room, and, when it is a list, every entry is a room the item drops in.
class QuestTaskItemAsset : public QuestTaskAsset {
public:
    QuestTaskItemAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                       const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::string& room() const { return _room; }
    std::vector<std::string> roomsDrop() const { return _roomsDrop; }
    // Never none: without `specialItem` it holds the defaults.
    const std::shared_ptr<QuestTaskRoomItemAsset>& item() const { return _item; }

private:
    std::string _room;
    std::vector<std::string> _roomsDrop;
    std::shared_ptr<QuestTaskRoomItemAsset> _item;
};

}  // namespace game
