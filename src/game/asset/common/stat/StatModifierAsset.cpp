/*
 * Resolves a modifier's texts while loading and keeps pointers to the objects that parse returns
 * by reference, so those must outlive the asset.
 */
#include "game/asset/common/stat/StatModifierAsset.h"

namespace game {

// A missing "modifierType" is parsed as "current".
StatModifierAsset::StatModifierAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                     const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _stat(&Stat::parse(getFirst("statID").value_or(""))),
      _statFunc(&StatFunc::parse(getFirst("statType").value_or(""))),
      _value(getFirstNum("statValue")),
      _modifierType(&ModifierType::parse(getFirst("modifierType", "current").value_or(""))) {}

}  // namespace game
