/*
 * Reads the settings of power-ups on top of the common item fields.
 */
#include "game/asset/common/inventory/PowerUPAsset.h"

#include "game/asset/common/AssetValues.h"

namespace game {

// The base gets copies because the modifier list still needs `env` and `source` afterwards. The
// kind is parsed from id(), which works only once the base is built. `timeSpan` is scaled from
// seconds to milliseconds.
PowerUPAsset::PowerUPAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                           const Location& locationPrefix, const Arguments& customArgs)
    : InventoryItemAsset(env, source, locationPrefix, customArgs),
      _powerUPType(&PowerUPType::parse(id().value_or(""))),
      _modifiers(std::make_shared<StatModifiersList>(env, source)),
      _timeSpan(getFirstNum("timeSpan", 0) * AssetValues::SECOND_MS),
      _lockingGroup(getFirst("lockingGroup")),
      _lockingWith(getFirst("lockingWith")),
      _minLevel(getFirstInt("minLevel", 0)),
      _defaultValue(getFirstInt("defaultValue", 0)),
      _exclusionGameModeList(AssetValues::texts(getPropertyList("exclusionGameMode"))) {}

// Both parameters can be moved here, as the bomb's own fields are read through the base alone.
BombPowerUpAsset::BombPowerUpAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                   const Location& locationPrefix, const Arguments& customArgs)
    : PowerUPAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _power(getFirstInt("power")),
      _interval(getFirstNum("interval")) {}

}  // namespace game
