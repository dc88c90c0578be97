/*
 * Prepares a room for play from its profile and its downloaded pack. Registering asks the loader
 * for the pack; its arrival runs build(), which creates the item container and places the chosen
 * items, and then the ready notification goes out. Until the container exists, the item queries
 * give empty results and the changes to visible items do nothing. Removal drops the profile, which
 * also serves as the sign that a late pack must be ignored.
 */
#include "game/model/room/PlayRoomInfo.h"

#include "game/asset/common/room/RoomAsset.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/assets/keyframeData/KeyframeLibrary.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/placement/RoomClipContainerData.h"
#include "game/model/room/placement/RoomItemPlacement.h"
#include "game/model/room/placement/RoomItemsContainer.h"
#include "game/model/room/placement/RoomPlacementSourceImpl.h"
#include "game/notify/NtfResourceReferCompleted.h"
#include "platform/anim/KeyframeAnimLibrary.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"

namespace game {

PlayRoomInfo::PlayRoomInfo(std::shared_ptr<PlayRoomProfile> roomProfile)
    : _roomProfile(std::move(roomProfile)) {
    if (!_roomProfile) throw platform::core::Error("PlayRoomInfo: no room profile");
    _mode = &_roomProfile->gameMode();
    _anomaly = _roomProfile->gameAnomaly();
    // Copied here so that the pack's name does not depend on the profile, which remove() drops.
    _src = _roomProfile->roomAsset()->src();
}

PlayRoomInfo::~PlayRoomInfo() = default;

void PlayRoomInfo::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_assets, _random);
}

void PlayRoomInfo::register_() {
    // shared_from_this() requires that a shared_ptr already owns this object.
    _assets->registerRefer(shared_from_this());
}

void PlayRoomInfo::remove() {
    // Without a prior inject() there is no loader to withdraw from. The container is not reset, so
    // items already built can still be queried.
    if (_assets) _assets->removeRefer(shared_from_this());
    _roomProfile.reset();
    _mode = nullptr;
    _anomaly = nullptr;
}

void PlayRoomInfo::resourceList(std::vector<ResourceParam>& list) {
    list.emplace_back(_src, ResourceType::KEYFRAME_ZIP, std::string(ROOM_ALIAS));
}

void PlayRoomInfo::resourcesComplete(const IResourceRefer::Items& dictionary) {
    // Removed while the pack was on its way: nothing to build for.
    if (!_roomProfile) return;
    // A failed build throws out of here, so the ready notification below is sent only for a room
    // that was built.
    build(dictionary);
    // Taken when it is told, not held: whoever waits for the room may hold this info.
    _injector->getInstance<NtfResourceReferCompleted>()->dispatch(shared_from_this());
}

void PlayRoomInfo::fail(const std::string& message) {
    // Stored and signalled before the throw, so listeners can react, and error() already holds the
    // message when they run.
    _error = message;
    _failed.dispatch(_error);
    throw platform::core::Error(message);
}

// Works on a local container and publishes it only at the end; a failure on the way leaves
// _container as it was.
void PlayRoomInfo::build(const IResourceRefer::Items& dictionary) {
    const auto found = dictionary.find(ROOM_ALIAS);
    const auto pack = found == dictionary.end()
                          ? nullptr
                          : std::dynamic_pointer_cast<KeyframeZipResourceItem>(found->second);
    // One check covers three cases: no entry under the alias, an entry of another resource type
    // (the cast gives null), and a pack without a library.
    if (!pack || !pack->library()) fail("room pack " + _src + " did not load");
    const auto& library = pack->library();
    if (!library->library()->hasSymbol(ROOM_MOVIE))
        fail("room pack " + _src + " has no symbol " + std::string(ROOM_MOVIE));
    const auto movie = library->createMovie(ROOM_MOVIE);
    auto* origin =
        dynamic_cast<platform::display::DisplayObjectContainer*>(movie->getChildByName(ITEM_CONTAINER));
    // The cast gives null both for a missing child and for one that is not a container. The movie
    // is disposed first because fail() throws and never returns here.
    if (!origin) {
        movie->dispose();
        fail("room pack " + _src + " has no symbol " + std::string(ROOM_MOVIE) + "." + ITEM_CONTAINER);
    }

    const auto level = _roomProfile->skillLevelAsset();
    // Without a level asset nothing is disabled and, further down, nothing is placed, yet the
    // container is still created.
    const std::vector<std::string> disabled = level ? level->disabledItems() : std::vector<std::string>{};
    auto data = std::make_shared<RoomClipContainerData>(*origin, _roomProfile->roomName(), disabled);
    auto container = std::make_shared<RoomItemsContainer>(data);
    // Injected before the first addItem(), so the container has its dependencies when items
    // arrive.
    _injector->injectInto(container);
    if (level) {
        RoomPlacementSourceImpl source(*data);
        // The solution is a list of keys drawn with the injected random source; each key is added
        // in the order given.
        for (const std::string& key :
             RoomItemPlacement::getSolution(source, *_roomProfile->roomAsset(), *level, *_random))
            container->addItem(key);
    }
    // The room view builds its own movie from the same pack.
    movie->dispose();
    // From here on the item queries answer from the new container.
    _container = std::move(container);
}

PlayRoomInfo::Items PlayRoomInfo::items() const {
    return _container ? _container->items() : Items{};
}

PlayRoomInfo::Items PlayRoomInfo::getItems(const PlayRoomItemType& type) const {
    return _container ? _container->getItems(type) : Items{};
}

std::vector<std::shared_ptr<IPlayRoomItemInfo>> PlayRoomInfo::allItems() const {
    std::vector<std::shared_ptr<IPlayRoomItemInfo>> all;
    // Copied one by one, since a vector of PlayRoomItemInfo pointers does not convert to a vector
    // of interface pointers.
    if (_container)
        for (const auto& item : _container->allItems()) all.push_back(item);
    return all;
}

PlayRoomInfo::Items PlayRoomInfo::availableItems() const {
    return _container ? _container->availableItems() : Items{};
}

PlayRoomInfo::Items PlayRoomInfo::visibleItems() const {
    return _container ? _container->visibleItems() : Items{};
}

std::shared_ptr<PlayRoomItemInfo> PlayRoomInfo::getSameItem(const PlayRoomItemInfo& item) const {
    for (const auto& other : availableItems())
        if (other->name() == item.name() && other->id() != item.id()) return other;
    return nullptr;
}

void PlayRoomInfo::addToVisible(const std::shared_ptr<PlayRoomItemInfo>& item) {
    if (_container) _container->addItemInfo(item);
}

void PlayRoomInfo::changeVisibleItem(const std::shared_ptr<PlayRoomItemInfo>& item) {
    if (_container) _container->changeItemInfo(item);
}

}  // namespace game
