#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/DropAssetList.h"

namespace game {

// A room twist; its `type` picks the kind with the kind's own data.
class AnomalyAsset : public AssetItem {
public:
    AnomalyAsset(std::shared_ptr<AssetEnvironment> env, const Value& source,
                 const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::optional<std::string>& type() const { return _type; }
    // The first entry is the item spent to banish the anomaly from a room.
    const std::vector<std::string>& itemForRemove() const { return _itemForRemove; }
    // The first entry is the item spent to summon it into a room.
    const std::vector<std::string>& itemForAdd() const { return _itemForAdd; }
    const std::vector<std::string>& availableForGameMod() const { return _availableForGameMod; }
    const std::string& imageUrl() const { return _imageUrl; }
    const std::shared_ptr<DropAssetList>& dropItem() const { return _dropItem; }

private:
    std::optional<std::string> _type;
    std::vector<std::string> _itemForRemove;
    std::vector<std::string> _itemForAdd;
    std::vector<std::string> _availableForGameMod;
    std::string _imageUrl;
    std::shared_ptr<DropAssetList> _dropItem;
};

class GargulyAnomalyAsset : public AnomalyAsset {
public:
    GargulyAnomalyAsset(std::shared_ptr<AssetEnvironment> env, const Value& source,
                        const Location& locationPrefix = {}, const Arguments& customArgs = Value())
        : AnomalyAsset(std::move(env), source, locationPrefix, customArgs),
          _itemInStackCount(getFirstInt("itemInStackCount", 1)) {}

    // How many search items the item list shows at once.
    int32_t itemInStackCount() const { return _itemInStackCount; }

private:
    int32_t _itemInStackCount;
};

class CloudsAnomalyAsset : public AnomalyAsset {
public:
    CloudsAnomalyAsset(std::shared_ptr<AssetEnvironment> env, const Value& source,
                       const Location& locationPrefix = {}, const Arguments& customArgs = Value())
        : AnomalyAsset(std::move(env), source, locationPrefix, customArgs),
          _animationURL(getFirst("animationURL")) {}

    const std::optional<std::string>& animationURL() const { return _animationURL; }

private:
    std::optional<std::string> _animationURL;
};

class FrostAnomalyAsset : public AnomalyAsset {
public:
    FrostAnomalyAsset(std::shared_ptr<AssetEnvironment> env, const Value& source,
                      const Location& locationPrefix = {}, const Arguments& customArgs = Value())
        : AnomalyAsset(std::move(env), source, locationPrefix, customArgs),
          _mainTexture(getFirst("mainTexture", "").value_or("")),
          _regenerationSpeed(getFirstNum("regenerationSpeed", 5)),
          _brushSize(getFirstNum("brushSize", 30)),
          _clipName(getFirst("clipName", 30).value_or("")) {}

    const std::string& mainTexture() const { return _mainTexture; }
    // The frost grows back every 1000 / this many milliseconds.
    double regenerationSpeed() const { return _regenerationSpeed; }
    double brushSize() const { return _brushSize; }
    const std::string& clipName() const { return _clipName; }

private:
    std::string _mainTexture;
    double _regenerationSpeed;
    double _brushSize;
    std::string _clipName;
};

class RaceTimeAnomalyAsset : public AnomalyAsset {
public:
    RaceTimeAnomalyAsset(std::shared_ptr<AssetEnvironment> env, const Value& source,
                         const Location& locationPrefix = {}, const Arguments& customArgs = Value())
        : AnomalyAsset(std::move(env), source, locationPrefix, customArgs),
          _baseTime(getFirstInt("baseTime", 40)),
          _bonusTime(getFirstInt("bonusTime", 10)) {}

    // The visit's clock at the start and the race's bonus, in seconds.
    int32_t baseTime() const { return _baseTime; }
    int32_t bonusTime() const { return _bonusTime; }

private:
    int32_t _baseTime;
    int32_t _bonusTime;
};

// The anomalies under `anomaly`. An entry's own `type` member picks its kind: "" a
// plain anomaly; a missing type or one that names no anomaly fails the load.
class AnomalyAssetList : public AssetStorage {
public:
    AnomalyAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
        : AssetStorage(env, source, "anomaly", maker()) {}

    std::shared_ptr<AnomalyAsset> getAsset(const std::string& name) const {
        return getAs<AnomalyAsset>(name);
    }
    std::shared_ptr<AnomalyAsset> getAssetAt(size_t index) const {
        return std::dynamic_pointer_cast<AnomalyAsset>(getAt(index));
    }
    // The records that may appear in the mode, in configuration order.
    std::vector<std::shared_ptr<AnomalyAsset>> getAvailableAnomalyList(const std::string& modeName) const;

private:
    static Maker maker();
};

}  // namespace game
