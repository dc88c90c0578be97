#pragma once

#include "game/asset/common/AssetItem.h"
#include "game/model/room/ModifierType.h"
#include "game/model/stat/Stat.h"
#include "game/model/stat/StatFunc.h"

namespace game {

// How a power-up changes one statistic. A statistic or function that names no member
// of its enumeration fails the load.
class StatModifierAsset : public AssetItem {
public:
    StatModifierAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                      const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const Stat& stat() const { return *_stat; }
    const StatFunc& statFunc() const { return *_statFunc; }
    double value() const { return _value; }
    const ModifierType& modifierType() const { return *_modifierType; }

private:
    const Stat* _stat;
    const StatFunc* _statFunc;
    double _value;
    const ModifierType* _modifierType;
};

}  // namespace game
