/*
 * Turns an anomaly kind into a running player and holds the one that is active. A request by name
 * is parsed to its kind, the old player is removed, the kind's record is looked up, a player is
 * made from it and handed to the actor injector. inject() has to run before an activation that
 * gets that far, because the actor injector is used unchecked.
 */
#include "game/view/room/anomaly/Anomaly.h"

#include <utility>

#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/model/room/AnomalyStack.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/room/anomaly/AnomalyKinds.h"
#include "game/view/room/anomaly/BaseAnomaly.h"
#include "platform/core/Log.h"

namespace game {

Anomaly::~Anomaly() {
    removeAnomaly();
}

void Anomaly::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_actorInjector);
}

// Asks the injector anew on each call, so a list mapped after inject() is still found; before
// that, lookups give no record.
std::shared_ptr<AnomalyAssetList> Anomaly::records() const {
    return _injector && _injector->hasMapping<AnomalyAssetList>() ? _injector->getInstance<AnomalyAssetList>()
                                                                  : nullptr;
}

void Anomaly::destroy() {
    removeAnomaly();
}

void Anomaly::activateAnomalyWithName(const std::string& name) {
    activateAnomaly(&AnomalyStack::parse(name));
}

void Anomaly::activateAnomaly(const AnomalyStack* kind) {
    if (!kind) return;
    // The old anomaly goes before the lookup, so a failed activation leaves none active.
    removeAnomaly();
    const auto record = getAnomalyAsset(kind->name());
    if (!record) {
        platform::core::Log::warning("anomaly: no record named " + kind->name() +
                                     "; the anomaly is not activated");
        return;
    }
    auto instance = AnomalyKinds::getInstance(*kind, record);
    if (!instance) {
        platform::core::Log::warning("anomaly: the record " + kind->name() + " is not of its kind (type \"" +
                                     record->type().value_or("") + "\"); the anomaly is not activated");
        return;
    }
    _active = std::move(instance);
    _actorInjector->registerActor(_active);
}

// The field is emptied before remove() runs, so a repeated or nested call finds nothing and does
// nothing.
void Anomaly::removeAnomaly() {
    if (const auto active = std::exchange(_active, nullptr)) active->remove();
}

std::shared_ptr<AnomalyAsset> Anomaly::getAnomalyAsset(const std::string& name) const {
    const auto list = records();
    return list ? list->getAsset(name) : nullptr;
}

std::vector<std::shared_ptr<AnomalyAsset>> Anomaly::getAvailableAnomalyList(
    const std::string& modeName) const {
    const auto list = records();
    return list ? list->getAvailableAnomalyList(modeName) : std::vector<std::shared_ptr<AnomalyAsset>>{};
}

}  // namespace game
