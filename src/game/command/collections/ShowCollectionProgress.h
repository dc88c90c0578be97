#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace platform::display {
class DisplayList;
}

namespace game {

class CollectionAsset;
class CurrentScreen;
class InventoryItemAsset;
class NtfWindowRemoved;
class WindowsList;

// Decides when a found item's progress pop-up appears: on the map at once (once no window
// is open), from a room, mini-game or laboratory when the map has next loaded, and never
// from anywhere else. The pop-up goes on top of the whole stage, never into the windows list.
class ShowCollectionProgress {
public:
    void inject(platform::mvc::Injector& in);
    void execute(const std::shared_ptr<CollectionAsset>& collection,
                 const std::shared_ptr<InventoryItemAsset>& item);

private:
    struct Show;

    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<NtfWindowRemoved> _windowRemoved;
    std::shared_ptr<platform::display::DisplayList> _displayList;
};

}  // namespace game
