/*
 * Builds a contact's nested message list and its event parameters from one source entry, both at
 * construction.
 */
#include "game/asset/common/phoneDialogs/PhoneContactAsset.h"

#include "game/asset/common/cases/EventParamsReader.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"

namespace game {

// The base takes env and source by move, so the members read them back through the accessors; the
// bare parameter names would give moved-from values.
PhoneContactAsset::PhoneContactAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                     const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _messages(std::make_shared<PhoneMessageAssetList>(this->env(), this->source())),
      _eventParams(EventParamsReader::read(*this, EventType::NONE, EventStatus::COMPLETED, std::nullopt)) {}

}  // namespace game
