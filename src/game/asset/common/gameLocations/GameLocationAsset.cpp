/*
 * Turns a location record into typed fields: rooms, title, character, unlocking event and rewards.
 */
#include "game/asset/common/gameLocations/GameLocationAsset.h"

#include "game/asset/common/AssetValues.h"
#include "game/asset/common/cases/EventParamsReader.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"

namespace game {

// The event reader receives this object while it is still being built: the base is ready, but
// `_unlockReward` is still empty.
GameLocationAsset::GameLocationAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                     const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _roomProfilesList(AssetValues::texts(getPropertyList("roomProfile"))),
      _displayName(*getFirst("displayName", DEFAULT_DISPLAY_NAME)),
      _character(getFirst("character")),
      _eventParams(EventParamsReader::read(*this, EventType::NONE, EventStatus::COMPLETED, std::nullopt)) {
    // `env` and `source` were moved into the base and their names hide its accessors, hence
    // `this->`.
    for (const Value& entry : AssetValues::entries(this->source().get("rewardItem")))
        _unlockReward.push_back(std::make_shared<UnlockRewardItemAsset>(this->env(), entry));
}

}  // namespace game
