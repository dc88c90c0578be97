#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/utils/extensions/actor/IService.h"
#include "platform/mvc/Injector.h"

namespace platform::core {
class Random;
}

namespace game {

class CommonAssets;
class Collections;
class CurrentScreen;
class DataStorage;
class GameLocation;
class InventoryItemAsset;
class ItemsController;
class ItemsFindWindows;
class NtfRequestToDisposeShowMeHow;
class NtfScrollToMapViewItemRequested;
class NtfShowMeHowElementUI;
class PlayRoomProfile;
class SnetchenAsset;
class WindowsList;

// Where a missing item can be had, and the way there. The sources are tried in a fixed
// order: a room on the map that drops it, an active exchange point whose loot shows it, a
// trade place that researches it, a collection that gives it. The rooms and the trade
// places are the locations of every case, the blueprints a trade place researches come
// from the research service, and a trade place's card of the item is to point at itself
// (the show-me-how state's craft item). A room found this way is also promised: the next result of
// that room gives the item if its own drops did not.
class ItemsFindController : public IService {
public:
    void inject(platform::mvc::Injector& in);
    void register_() override {}
    void remove() override {}

    // Whether some source has the item; nothing else happens.
    bool itemAvailableToFind(const std::shared_ptr<InventoryItemAsset>& item);
    // Takes the player to the first source that has the item, or says it cannot be found.
    void findItem(const std::shared_ptr<InventoryItemAsset>& item);

    // Leads to the missing pieces of a puzzle: a room of the current case, picked at
    // random among its open locations that are no character's place and ask for no keys.
    // On the map that room is promised the puzzle's item ("<puzzle>_item") and the map
    // scrolls to its pin; anywhere else nothing happens.
    void findPuzzlePieces(const std::string& puzzleName);

    const std::optional<std::string>& guarantedItem() const { return _guarantedItem; }
    void setGuarantedItem(std::optional<std::string> id) { _guarantedItem = std::move(id); }
    const std::optional<std::string>& guarantedItemPlace() const { return _guarantedItemPlace; }
    void setGuarantedItemPlace(std::optional<std::string> room) { _guarantedItemPlace = std::move(room); }
    void clearGuarantedItem();

    // Whether a candidate stands for the wanted item: its id, or a blueprint that yields it.
    static bool matches(const std::shared_ptr<InventoryItemAsset>& candidate, const std::string& wantedId);

private:
    // Open rooms on the map that drop the item, each once; a room whose unlock key is the
    // item is left out, as its location could not be entered for it.
    std::vector<std::shared_ptr<GameLocation>> roomLocations(const std::string& id) const;
    bool roomDrops(const PlayRoomProfile& room, const std::string& id) const;
    void goToRoom(const std::shared_ptr<GameLocation>& location, const std::string& id);
    // Open trade places ("craft_" in the name) one of whose blueprints stands for the item.
    std::vector<std::shared_ptr<GameLocation>> laboratories(const std::string& id) const;
    // On the map the windows close and the map scrolls to the pin; elsewhere the map opens
    // behind the splash with a pointer over the pin and then scrolls to it.
    void goToPin(const std::shared_ptr<GameLocation>& location);
    // Active exchange points, each once per loot entry that shows the item.
    std::vector<std::shared_ptr<SnetchenAsset>> exchangePoints(const std::string& id);
    bool fromCollections(const std::string& id) const;
    void goToExchangePoint(const std::shared_ptr<SnetchenAsset>& point);
    void closeAllWindows();

    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<NtfShowMeHowElementUI> _showMeHow;
    std::shared_ptr<NtfRequestToDisposeShowMeHow> _disposeShowMeHow;
    std::shared_ptr<NtfScrollToMapViewItemRequested> _scrollToMapItem;
    std::shared_ptr<platform::core::Random> _random;
    platform::mvc::Injector* _injector = nullptr;
    std::optional<std::string> _guarantedItem;
    std::optional<std::string> _guarantedItemPlace;
};

}  // namespace game
