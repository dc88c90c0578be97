#pragma once

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/IWeight.h"
#include "game/model/room/RoomGameModeType.h"

namespace game {

// A play mode a skill level may use, with its weight in the draw of the next mode.
// A name that is no play mode fails the load.
class RoomGameModAsset : public AssetItem, public IWeight {
public:
    RoomGameModAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                     const Arguments& customArgs = Value())
        : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
          _mode(&RoomGameModeType::parse(id().value_or(""))),
          _weight(getFirstInt("chance", 40)) {}

    const RoomGameModeType& mode() const { return *_mode; }
    double weight() const override { return _weight; }

private:
    const RoomGameModeType* _mode;
    int32_t _weight;
};

// The play modes under `gameMode`.
class RoomGameModAssetList : public AssetStorage {
public:
    RoomGameModAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
        : AssetStorage(env, source, "gameMode", kind<RoomGameModAsset>()) {}

    std::shared_ptr<RoomGameModAsset> getGameMode(const std::string& name) const {
        return getAs<RoomGameModAsset>(name);
    }
};

}  // namespace game
