#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"

namespace game {

// A hidden-object room of a case; its location is the case id and the room id.
class RoomAsset : public AssetItem {
public:
    RoomAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
              const Arguments& customArgs = Value());

    const std::string& src() const { return _src; }
    // Loaded only for the shadows play mode.
    const std::optional<std::string>& shadowsSrc() const { return _shadowsSrc; }
    const std::string& backSrc() const { return _backSrc; }
    // The key item that entering the locked room costs.
    const std::optional<std::string>& unlockKey() const { return _unlockKey; }
    const std::optional<std::string>& gameMusic() const { return _gameMusic; }
    const std::optional<std::string>& gameEmbient() const { return _gameEmbient; }
    const std::shared_ptr<DropAssetList>& roomRewards() const { return _roomRewards; }
    // The search items by difficulty; a room without them has one empty name.
    std::vector<std::string> easyItems() const { return _easyItems; }
    std::vector<std::string> mediumItems() const { return _mediumItems; }
    std::vector<std::string> hardItems() const { return _hardItems; }
    const std::shared_ptr<RoomSkillLevelAssetList>& roomSkillLevels() const { return _roomSkillLevels; }

private:
    std::string _src;
    std::optional<std::string> _shadowsSrc;
    std::string _backSrc;
    std::optional<std::string> _unlockKey;
    std::optional<std::string> _gameMusic;
    std::optional<std::string> _gameEmbient;
    std::shared_ptr<DropAssetList> _roomRewards;
    std::vector<std::string> _easyItems;
    std::vector<std::string> _mediumItems;
    std::vector<std::string> _hardItems;
    std::shared_ptr<RoomSkillLevelAssetList> _roomSkillLevels;
};

// The rooms of a case file, under `room`.
class RoomAssetStorage : public AssetStorage {
public:
    RoomAssetStorage(const std::shared_ptr<AssetEnvironment>& env, const Value& source,
                     const Location& locationPrefix = {})
        : AssetStorage(env, source, "room", kind<RoomAsset>(), locationPrefix) {}

    std::shared_ptr<RoomAsset> getRoom(const std::string& name) const { return getAs<RoomAsset>(name); }
};

}  // namespace game
