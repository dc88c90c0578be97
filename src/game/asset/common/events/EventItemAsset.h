#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/AssetItemWithCountAndChance.h"

namespace game {

// An item that earns a game event points: `count` pieces drop with `chance` percent when
// one of its rooms is completed, and every piece the player gets, by any means, adds
// its score.
class EventItemAsset : public AssetItemWithCountAndChance {
public:
    EventItemAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                   const Arguments& customArgs = Value());

    // Points per piece.
    int32_t scrore() const { return _score; }
    // The rooms it drops in; none without `room`.
    std::vector<std::string> roomList() const { return _roomList; }
    bool dropsIn(const std::string& room) const;

private:
    int32_t _score;
    std::vector<std::string> _roomList;
};

}  // namespace game
