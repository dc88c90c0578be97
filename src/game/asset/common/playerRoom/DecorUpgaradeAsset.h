#pragma once

#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"

namespace game {

// One upgrade level of a decor piece.
class DecorUpgaradeAsset : public AssetItem {
public:
    DecorUpgaradeAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                       const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    // The player level the upgrade needs.
    int32_t unlockLevel() const { return _unlockLevel; }
    int32_t price() const { return _price; }
    // Comfort the decor gives while at this level.
    int32_t comfortCount() const { return _comfortCount; }
    const std::optional<std::string>& image() const { return _image; }
    // Milliseconds the upgrade takes (minutes in the data).
    double upgradeTime() const { return _upgradeTime; }
    // A placeholder level: no required-level badge is shown for it.
    bool isDummy() const { return _isDummy; }
    // Set by the decor model at level-ups; false when loaded.
    bool isNew() const { return _isNew; }
    void setIsNew(bool value) { _isNew = value; }

private:
    int32_t _unlockLevel;
    int32_t _price;
    int32_t _comfortCount;
    std::optional<std::string> _image;
    double _upgradeTime;
    bool _isDummy;
    bool _isNew = false;
};

}  // namespace game
