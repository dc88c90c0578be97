#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"

namespace game {

// The item that an item task collects: which item, how many, and the play count that
// its drop rule compares with.
class QuestTaskRoomItemAsset : public AssetItem {
public:
    QuestTaskRoomItemAsset(std::shared_ptr<AssetEnvironment> env, Value source);

    const std::optional<std::string>& itemID() const { return _itemID; }
    int32_t count() const { return _count; }
    double attempts() const { return _attempts; }

private:
    std::optional<std::string> _itemID;
    int32_t _count;
    double _attempts;
};

}  // namespace game
