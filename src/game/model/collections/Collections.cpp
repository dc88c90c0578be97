/*
 * Builds one registered Collection per asset of the common list and answers queries by id with a
 * linear search. Injection must come first, as registration uses the injector and the common
 * assets it stored.
 */
#include "game/model/collections/Collections.h"

#include "game/asset/common/collections/CollectionAsset.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/collections/Collection.h"

namespace game {

void Collections::inject(platform::mvc::Injector& in) {
    _injector = &in;
    if (in.hasMapping<CommonAssets>()) _commonAssets = in.getInstance<CommonAssets>();
}

void Collections::register_() {
    // Registration can be repeated: the old collections stop listening before the list is dropped,
    // so one that is still held elsewhere does not go on announcing items beside its replacement.
    remove();
    _collections.clear();
    const auto list = _commonAssets ? _commonAssets->collectionAsset() : nullptr;
    if (!list) return;
    for (const auto& record : list->list()) {
        // Records of another type in the list are passed over.
        const auto asset = std::dynamic_pointer_cast<CollectionAsset>(record);
        if (!asset) continue;
        const auto collection = std::make_shared<Collection>(asset);
        // The collection's register_ reads its injected storage and signal, so injection has to
        // precede it.
        _injector->injectInto(collection);
        collection->register_();
        _collections.push_back(collection);
    }
}

void Collections::remove() {
    // The collections stay in the list and can still be found by id.
    for (const auto& collection : _collections) collection->remove();
}

std::shared_ptr<Collection> Collections::find(const std::string& id) const {
    for (const auto& collection : _collections)
        if (collection->id() == id) return collection;
    return nullptr;
}

std::shared_ptr<CollectionAsset> Collections::getCollectionAsset(const std::string& id) const {
    const auto collection = find(id);
    return collection ? collection->collectionAsset() : nullptr;
}

void Collections::collectCollection(const std::string& id) {
    if (const auto collection = find(id)) collection->setCollected(true);
}

bool Collections::isCollected(const std::string& id) const {
    const auto collection = find(id);
    return collection && collection->collected();
}

}  // namespace game
