/*
 * Searches case locations, exchange points, researches and collections for an item id and leads
 * the player to a hit. findItem runs the searches one after another and acts on the first that
 * succeeds; itemAvailableToFind runs the same searches without moving the player or promising
 * anything. Room hits pass through goToRoom, which records the promise in two optional fields, and
 * then goToPin, which laboratory hits enter directly. findPuzzlePieces writes the same two fields
 * itself. inject has to run first, since the searches use the services and the injector pointer it
 * stores.
 */
#include "game/model/ItemsFindController.h"

#include <set>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/AssetWithCountChanceAndWeight.h"
#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/common/gameLocations/GameLocationAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/asset/common/snetchen/SnetchenAsset.h"
#include "game/asset/common/snetchen/SnetchenAssetList.h"
#include "game/model/ItemsFindWindows.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/CasesList.h"
#include "game/model/collections/Collection.h"
#include "game/model/collections/Collections.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/SnetchenTableRecord.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/location/GameLocation.h"
#include "game/model/research/Researches.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/showmehow/ShowMeHowState.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfRequestToDisposeShowMeHow.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfShowMeHowElementUI.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {

namespace {

// An exchange point's record of the table "snatchen".
class ExchangePointRecord : public DataSource {
public:
    explicit ExchangePointRecord(std::string id) : _id(std::move(id)) {}
    const DataTableType& dataStorageTable() const override { return DataTableType::SNETCHEN; }
    // The point's id is the whole key of its row; exchangePoints makes this object just for the
    // lookup.
    std::vector<platform::core::Value> dataStorageLocation() const override { return {_id}; }

private:
    std::string _id;
};

// The map places each location's pin; before it has, there is nothing to scroll to.
void scrollToPin(NtfScrollToMapViewItemRequested& request, const GameLocation& location) {
    if (location.placeClip()) request.dispatch(location.placeClip());
}

}  // namespace

void ItemsFindController::inject(platform::mvc::Injector& in) {
    // The injector is kept as a plain pointer, so it must outlive this controller. Researches,
    // Collections and CaseProfile are looked up through it at the time of use, so they may be
    // mapped after this call.
    _injector = &in;
    in.fill(_items, _commonAssets, _dataStorage, _currentScreen, _windowsList, _showMeHow, _random);
    in.fill(_disposeShowMeHow, _scrollToMapItem);
}

bool ItemsFindController::matches(const std::shared_ptr<InventoryItemAsset>& candidate,
                                  const std::string& wantedId) {
    // Null is a plain mismatch, which lets roomDrops pass on the result of a failed lookup without
    // a test of its own.
    if (!candidate) return false;
    if (candidate->id() == wantedId) return true;
    const auto blueprint = std::dynamic_pointer_cast<CraftBlueprintItemAsset>(candidate);
    // For the wanted id "lamp", both the item "lamp" and a blueprint whose result is "lamp" match.
    // The result is compared by id alone, so a blueprint that yields another blueprint is not
    // followed further.
    return blueprint && blueprint->resultItem() && blueprint->resultItem()->id() == wantedId;
}

std::vector<std::shared_ptr<GameLocation>> ItemsFindController::roomLocations(const std::string& id) const {
    std::vector<std::shared_ptr<GameLocation>> found;
    const auto cases = _commonAssets->casesList();
    if (!cases) return found;
    // Each location is asked once, whichever cases answer for it.
    std::set<const GameLocation*> seen;
    for (const auto& profile : cases->casesProfiles()) {
        for (const auto& location : profile->locations()) {
            if (!seen.insert(location.get()).second || !location->active()) continue;
            const std::string name = location->locationName();
            // Names with "craft_" are left to laboratories(). A name that has "lab_" but not
            // "craft_" is taken by neither search.
            if (name.find("craft_") != std::string::npos || name.find("lab_") != std::string::npos) continue;
            const auto room = location->roomProfile();
            const auto level = room ? room->skillLevelAsset() : nullptr;
            // The order matters: roomDrops dereferences the skill level, so a missing room or
            // level must be ruled out before it is called. A room that asks for keys is passed
            // over even if it drops the item.
            if (!level || level->keysCount() != 0 || !roomDrops(*room, id)) continue;
            if (room->roomAsset()->unlockKey() == id) continue;
            found.push_back(location);
        }
    }
    return found;
}

std::vector<std::shared_ptr<GameLocation>> ItemsFindController::laboratories(const std::string& id) const {
    std::vector<std::shared_ptr<GameLocation>> found;
    const auto cases = _commonAssets->casesList();
    // Without a mapped research service there are no blueprints to compare, so the answer is an
    // empty list and findItem moves on to the collections.
    if (!cases || !_injector->hasMapping<Researches>()) return found;
    const auto researches = _injector->getInstance<Researches>();
    std::set<const GameLocation*> seen;
    for (const auto& profile : cases->casesProfiles())
        for (const auto& location : profile->locations()) {
            if (!seen.insert(location.get()).second || !location->active()) continue;
            const std::string name = location->locationName();
            if (name.find("craft_") == std::string::npos) continue;
            for (const auto& blueprint : researches->getResearchesForLab(name))
                if (matches(blueprint, id)) {
                    found.push_back(location);
                    // One matching blueprint is enough; going on would list the same laboratory
                    // again and raise its share in the random pick.
                    break;
                }
        }
    return found;
}

// The room's displayed drops (chests not shown, so locked, hidden and too high items do
// not count), then every item of the drop list of the anomaly it carries, whatever its
// visibility.
bool ItemsFindController::roomDrops(const PlayRoomProfile& room, const std::string& id) const {
    for (const auto& shown : _items->getDropList(room.skillLevelAsset()->dropItem()))
        if (matches(shown, id)) return true;
    const AnomalyStack* anomaly = room.gameAnomaly();
    // Each step of this chain falls through to null, so a room with no anomaly, or an anomaly with
    // no asset or drop list, ends as "does not drop" instead of a null access.
    const auto anomalies = anomaly ? _commonAssets->anomalyAssetList() : nullptr;
    const auto asset = anomalies ? anomalies->getAsset(anomaly->name()) : nullptr;
    if (!asset || !asset->dropItem()) return false;
    for (const auto& record : asset->dropItem()->list()) {
        const auto entry = std::dynamic_pointer_cast<AssetItem>(record);
        // An entry that is not an AssetItem or has no id becomes a null item here, and matches
        // refuses it.
        const auto item = entry && entry->id() ? _items->getItemAsset(*entry->id()) : nullptr;
        if (matches(item, id)) return true;
    }
    return false;
}

std::vector<std::shared_ptr<SnetchenAsset>> ItemsFindController::exchangePoints(const std::string& id) {
    std::vector<std::shared_ptr<SnetchenAsset>> found;
    const auto list = _commonAssets->snetchenAssetList();
    if (!list) return found;
    for (const auto& record : list->list()) {
        const auto point = std::dynamic_pointer_cast<SnetchenAsset>(record);
        if (!point || !point->id() || !point->lootItems()) continue;
        const auto row = std::static_pointer_cast<SnetchenTableRecord>(
            _dataStorage->getRecord(ExchangePointRecord(*point->id())));
        // A point needs a row that exists and is active; being in the asset list is not enough.
        if (!row->isExists() || !row->active()) continue;
        for (const auto& entry : point->lootItems()->list()) {
            const auto drop = std::dynamic_pointer_cast<AssetWithCountChanceAndWeight>(entry);
            if (!drop) continue;
            for (const auto& shown : _items->getDisplayedAssetList(drop))
                if (matches(shown, id)) {
                    found.push_back(point);
                    // This leaves only the loop over the shown items, so the next loot entry can
                    // add the same point again. With two matching entries in one point and one in
                    // another, the list has three places and the first point holds two of them in
                    // findItem's random pick.
                    break;
                }
        }
    }
    return found;
}

bool ItemsFindController::fromCollections(const std::string& id) const {
    if (!_injector->hasMapping<Collections>()) return false;
    for (const auto& collection : _injector->getInstance<Collections>()->collections()) {
        // The wanted id may be the collection's own id or that of one of its rewards. Ids are
        // compared directly here, so a blueprint reward does not stand for the item it yields.
        if (collection->id() == id) return true;
        for (const auto& reward : collection->collectionAsset()->reward())
            if (reward->id() == id) return true;
    }
    return false;
}

bool ItemsFindController::itemAvailableToFind(const std::shared_ptr<InventoryItemAsset>& item) {
    if (!item || !item->id()) return false;
    const std::string& id = *item->id();
    // The chain stops at the first search with a hit, so the later ones run only while nothing has
    // been found.
    return !roomLocations(id).empty() || !exchangePoints(id).empty() || !laboratories(id).empty() ||
           fromCollections(id);
}

void ItemsFindController::findItem(const std::shared_ptr<InventoryItemAsset>& item) {
    if (!item || !item->id()) return;
    const std::string& id = *item->id();
    if (const auto rooms = roomLocations(id); !rooms.empty()) {
        // The upper bound is the last index, hence the size minus one; the empty list has been
        // excluded, so the bound cannot become -1.
        goToRoom(rooms[static_cast<size_t>(_random->range(0, static_cast<int64_t>(rooms.size()) - 1))], id);
        return;
    }
    const auto points = exchangePoints(id);
    const auto chosen =
        points.empty()
            ? nullptr
            : points[static_cast<size_t>(_random->range(0, static_cast<int64_t>(points.size()) - 1))];
    // On the map the pointer can be shown at once, with no need of the finder windows; this is why
    // the case comes before the lookup of ItemsFindWindows.
    if (chosen && _currentScreen->locationType() == LocationType::MAP) {
        closeAllWindows();
        _showMeHow->dispatch(chosen);
        return;
    }
    const auto windows =
        _injector->hasMapping<ItemsFindWindows>() ? _injector->getInstance<ItemsFindWindows>() : nullptr;
    if (!windows) {
        platform::core::Log::warning("items finder: no finder windows are mapped; " + id + " is not shown");
        return;
    }
    if (chosen) {
        // The callbacks hold the screen and the notification weakly, so a splash that ends after
        // they are gone does nothing. The chosen point is held strongly and stays valid until the
        // pointer is dispatched from the callback given to changeLocation.
        const std::weak_ptr<CurrentScreen> screen = _currentScreen;
        const std::weak_ptr<NtfShowMeHowElementUI> point = _showMeHow;
        windows->showSplash([screen, point, chosen] {
            const auto current = screen.lock();
            if (!current) return;
            current->changeLocation(LocationType::MAP, {}, {}, [point, chosen] {
                if (const auto show = point.lock()) show->dispatch(chosen);
            });
        });
        return;
    }
    if (const auto labs = laboratories(id); !labs.empty()) {
        // The laboratory's card of the item points at itself once the player is there.
        if (_injector->hasMapping<ShowMeHowState>())
            _injector->getInstance<ShowMeHowState>()->setShowCraftItem(id);
        goToPin(labs[static_cast<size_t>(_random->range(0, static_cast<int64_t>(labs.size()) - 1))]);
        return;
    }
    if (fromCollections(id)) {
        closeAllWindows();
        windows->openCollections();
        return;
    }
    windows->openNotFound(id);
}

void ItemsFindController::findPuzzlePieces(const std::string& puzzleName) {
    if (!_injector->hasMapping<CaseProfile>()) return;
    std::vector<std::shared_ptr<GameLocation>> places;
    for (const auto& location : _injector->getInstance<CaseProfile>()->locations()) {
        if (!location->active() || location->locationAsset()->character()) continue;
        const auto room = location->roomProfile();
        const auto level = room ? room->skillLevelAsset() : nullptr;
        // Requiring a skill level also proves that the room exists, which the unchecked
        // roomProfile() call on the chosen place below relies on.
        if (level && level->keysCount() == 0) places.push_back(location);
    }
    if (places.empty()) return;
    const auto& chosen =
        places[static_cast<size_t>(_random->range(0, static_cast<int64_t>(places.size()) - 1))];
    // The test comes before the promise is written, so a call made off the map leaves an earlier
    // promise untouched.
    if (_currentScreen->locationType() != LocationType::MAP) return;
    // For the puzzle "p1" the promised id is "p1_item". Item and room are set together, as one is
    // of no use without the other.
    _guarantedItem = puzzleName + "_item";
    _guarantedItemPlace = chosen->roomProfile()->roomName();
    _disposeShowMeHow->dispatch();
    scrollToPin(*_scrollToMapItem, *chosen);
}

// The room is promised; on the map the view scrolls to its pin at once, elsewhere the
// splash comes down and the map opens with a pointer over the pin, then scrolls to it.
void ItemsFindController::goToRoom(const std::shared_ptr<GameLocation>& location, const std::string& id) {
    // One promise is held at a time, so a new search that ends in a room replaces the last one.
    // The place is stored as the room's name, not the location's.
    _guarantedItem = id;
    _guarantedItemPlace = location->roomProfile()->roomName();
    goToPin(location);
}

void ItemsFindController::goToPin(const std::shared_ptr<GameLocation>& location) {
    if (_currentScreen->locationType() == LocationType::MAP) {
        closeAllWindows();
        _disposeShowMeHow->dispatch();
        scrollToPin(*_scrollToMapItem, *location);
        return;
    }
    const auto windows = _injector->getInstance<ItemsFindWindows>();
    const std::weak_ptr<CurrentScreen> screen = _currentScreen;
    const std::weak_ptr<NtfRequestToDisposeShowMeHow> dispose = _disposeShowMeHow;
    const std::weak_ptr<NtfScrollToMapViewItemRequested> scroll = _scrollToMapItem;
    const std::weak_ptr<GameLocation> place = location;
    // The pin's placement is worked out now, while the location is certainly alive; the callback
    // itself keeps only a weak pointer to it.
    windows->showSplash([screen, dispose, scroll, place, pin = windows->pinPlacement(*location)] {
        const auto current = screen.lock();
        if (!current) return;
        current->changeLocation(LocationType::MAP, {}, pin);
        // The scroll waits for the load callback because scrollToPin does nothing for a location
        // whose clip has not been placed yet.
        current->registerOnLoadCallback(
            [dispose, scroll, place] {
                if (const auto hide = dispose.lock()) hide->dispatch();
                const auto chosen = place.lock();
                const auto request = scroll.lock();
                if (chosen && request) scrollToPin(*request, *chosen);
            },
            &LocationType::MAP);
    });
}

void ItemsFindController::clearGuarantedItem() {
    _guarantedItem.reset();
    _guarantedItemPlace.reset();
}

// Windows that wait and may open here open as the stack empties and are closed in turn;
// the bound keeps a window that keeps coming back from holding the loop.
void ItemsFindController::closeAllWindows() {
    // The top window is asked for anew on each pass, since removing one may bring up another.
    // After 100 removals the loop ends even if a window is left.
    for (int guard = 0; guard < 100 && _windowsList->topWindow(); ++guard)
        _windowsList->removeWindow(_windowsList->topWindow());
}

}  // namespace game
