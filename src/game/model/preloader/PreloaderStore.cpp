/*
 * Keeps Boolean flags in one local store. Pack flags and the first-load flag share a single map,
 * which setLoaded creates when needed, while the offline and first-case flags are entries of their
 * own, read through isTrue. Reads leave the store unchanged and answer false for an entry that is
 * absent or of another type.
 */
#include "game/model/preloader/PreloaderStore.h"

#include "game/GlobalConst.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/text/LocalizationController.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;

PreloaderStore::PreloaderStore()
    : PreloaderStore(platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME)) {}

PreloaderStore::PreloaderStore(std::shared_ptr<platform::runtime::LocalStore> store)
    : _store(std::move(store)) {}

void PreloaderStore::ensureLoadedMap() {
    if (_store->has(LOADED) && _store->getTracked(LOADED).isObject()) return;
    _store->set(LOADED, Value::object());
    _store->flush();
}

bool PreloaderStore::isLoaded(const std::string& src) const {
    if (!_store->has(LOADED)) return false;
    const Value loaded = _store->getTracked(LOADED);
    if (!loaded.isObject() || !loaded.has(src)) return false;
    const Value flag = loaded.get(src);
    // The type test comes first, so a stored 1 or "true" counts as not loaded.
    return flag.isBoolean() && flag.asBoolean();
}

void PreloaderStore::setLoaded(const std::string& src, bool loaded) {
    ensureLoadedMap();
    Value map = _store->getTracked(LOADED);
    map.set(src, loaded);
    // The edit goes into the map itself and not through set, so the store is told which key
    // changed before it is flushed.
    _store->markChanged(LOADED, src);
    _store->flush();
}

void PreloaderStore::setFirstLoaded() {
    setLoaded(FIRST_LOADED, true);
}

bool PreloaderStore::canPlayOffline() const {
    return isTrue(LocalizationController::STORE_CAN_PLAY_OFFLINE);
}

void PreloaderStore::setCanPlayOffline(bool value) {
    _store->set(LocalizationController::STORE_CAN_PLAY_OFFLINE, value);
    _store->flush();
}

bool PreloaderStore::firstCaseFinished() const {
    return isTrue(FIRST_CASE_FINISHED);
}

bool PreloaderStore::isTrue(const std::string& key) const {
    if (!_store->has(key)) return false;
    const Value value = _store->getTracked(key);
    return value.isBoolean() && value.asBoolean();
}

}  // namespace game
