/*
 * Binds the kinds of resource to their item classes through two function pointers, one that builds
 * an item and one that tests whether an existing item is of that class. The includes stand here
 * because both need the complete item classes, while the header only declares them by name.
 * Requests go through createItem(), which checks the kind before it calls the creator. The
 * constants can't be copied, and equality compares addresses, so code must pass references or
 * pointers to these very objects.
 */
#include "game/model/assets/download/ResourceType.h"

#include <type_traits>

#include "game/model/assets/download/AssetUrl.h"
#include "game/model/assets/download/AssetsZipResourceItem.h"
#include "game/model/assets/download/ImageResourceItem.h"
#include "game/model/assets/download/PuzzleResourceItem.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/model/assets/download/RequestResourceItem.h"
#include "game/model/assets/download/ResourceItem.h"
#include "game/model/assets/download/resources/KeyframeResourceItem.h"
#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/model/assets/download/resources/VectorAnimZipResourceItem.h"
#include "game/model/assets/download/task/AssetTask.h"
#include "platform/core/Error.h"

namespace game {

namespace {

// Instantiated for an item class, this gives a plain function that fits the Create pointer, so an
// item class needs a constructor taking the address and the task. The task is moved on, which
// leaves the item as the holder of this reference.
template <class Item>
std::shared_ptr<ResourceItem> create(const AssetUrl& url, std::shared_ptr<AssetTask> task) {
    return std::make_shared<Item>(url, std::move(task));
}

// Tests the dynamic type, so an instance of a class derived from Item passes too.
template <class Item>
bool isA(const ResourceItem& item) {
    // Every item is a ResourceItem; the cast would only compare a reference with null.
    if constexpr (std::is_same_v<Item, ResourceItem>)
        return true;
    else
        return dynamic_cast<const Item*>(&item) != nullptr;
}

}  // namespace

// Shares the name "zip" with the next kind. Only the object's address and its item class tell them
// apart, so a lookup by name would be ambiguous.
const ResourceType ResourceType::VECTOR_ANIM_ZIP{
    "zip", "VectorAnimZipResourceItem", &create<VectorAnimZipResourceItem>, &isA<VectorAnimZipResourceItem>};
const ResourceType ResourceType::KEYFRAME_ZIP{
    "zip", "KeyframeZipResourceItem", &create<KeyframeZipResourceItem>, &isA<KeyframeZipResourceItem>};
const ResourceType ResourceType::KEYFRAME_LIBRARY{"keyframe_library", "KeyframeResourceItem",
                                                  &create<KeyframeResourceItem>, &isA<KeyframeResourceItem>};
const ResourceType ResourceType::UI_LIBRARY{"ui_library", "UIResourceItem", &create<UIResourceItem>,
                                            &isA<UIResourceItem>};
const ResourceType ResourceType::IMAGE{"image", "ImageResourceItem", &create<ImageResourceItem>,
                                       &isA<ImageResourceItem>};
const ResourceType ResourceType::PUZZLE{"puzzle", "PuzzleResourceItem", &create<PuzzleResourceItem>,
                                        &isA<PuzzleResourceItem>};
const ResourceType ResourceType::ASSETS_ZIP{"assets_zip", "AssetsZipResourceItem",
                                            &create<AssetsZipResourceItem>, &isA<AssetsZipResourceItem>};
const ResourceType ResourceType::REQUEST{"request", "RequestResourceItem", &create<RequestResourceItem>,
                                         &isA<RequestResourceItem>};
const ResourceType ResourceType::REQUEST_JSON{"request_json", "RequestJsonResourceItem",
                                              &create<RequestJsonResourceItem>,
                                              &isA<RequestJsonResourceItem>};
const ResourceType ResourceType::BYTES{"bytes", "ResourceItem", &create<ResourceItem>, &isA<ResourceItem>};

const std::vector<const ResourceType*>& ResourceType::values() {
    // Stores addresses only, so the list can be built even before the constants' own constructors
    // have run. A new kind must be added here by hand.
    static const std::vector<const ResourceType*> all{
        &VECTOR_ANIM_ZIP, &KEYFRAME_ZIP, &KEYFRAME_LIBRARY, &UI_LIBRARY,   &IMAGE,
        &PUZZLE,          &ASSETS_ZIP,   &REQUEST,          &REQUEST_JSON, &BYTES};
    return all;
}

void ResourceType::checkRequestable() const {
    if (!_create)
        throw platform::core::Error("resources of the kind \"" + _name + "\" (" + _itemClassName +
                                    ") cannot be loaded yet: the game has no such item class");
}

std::shared_ptr<ResourceItem> ResourceType::createItem(const AssetUrl& url,
                                                       std::shared_ptr<AssetTask> task) const {
    // Checked first, since calling through a null creator would be undefined behaviour.
    checkRequestable();
    return _create(url, std::move(task));
}

}  // namespace game
