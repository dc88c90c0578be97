#include "game/command/collections/ShowCollectionProgress.h"

#include "game/model/screens/CurrentScreen.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/view/windows/collections/CollectionProgressView.h"
#include "platform/display/DisplayList.h"

namespace game {

// One pop-up to show: it waits for an empty windows stack, then goes on the stage. It
// holds the services weakly, so a wait outlived by its start does nothing.
struct ShowCollectionProgress::Show {
    std::shared_ptr<CollectionAsset> collection;
    std::shared_ptr<InventoryItemAsset> item;
    std::weak_ptr<WindowsList> windowsList;
    std::weak_ptr<NtfWindowRemoved> windowRemoved;
    std::weak_ptr<platform::display::DisplayList> displayList;

    static void run(const std::shared_ptr<Show>& show) {
        const auto windows = show->windowsList.lock();
        if (!windows) return;
        if (windows->windowsStack().empty()) {
            show->addPopUp();
            return;
        }
        const auto removed = show->windowRemoved.lock();
        if (!removed) return;
        // The listener ends itself once the pop-up is out; the signal's end ends it too.
        auto connection = std::make_shared<platform::mvc::Connection>();
        *connection = removed->add([show, connection](const std::shared_ptr<IWindow>&, bool) {
            const auto list = show->windowsList.lock();
            if (!list || !list->windowsStack().empty()) return;
            connection->disconnect();
            show->addPopUp();
        });
    }

    void addPopUp() const {
        const auto display = displayList.lock();
        if (!display) return;
        display->stage().addChild(std::make_shared<CollectionProgressView>(collection, item));
    }
};

void ShowCollectionProgress::inject(platform::mvc::Injector& in) {
    in.fill(_currentScreen, _windowsList, _windowRemoved, _displayList);
}

void ShowCollectionProgress::execute(const std::shared_ptr<CollectionAsset>& collection,
                                     const std::shared_ptr<InventoryItemAsset>& item) {
    const auto show =
        std::make_shared<Show>(Show{collection, item, _windowsList, _windowRemoved, _displayList});
    const LocationType& location = _currentScreen->locationType();
    if (location == LocationType::MAP) {
        Show::run(show);
    } else if (location == LocationType::PLAY_ROOM || location == LocationType::MINIGAME ||
               location == LocationType::LABORATORY) {
        _currentScreen->registerOnLoadCallback([show] { Show::run(show); }, &LocationType::MAP);
    }
}

}  // namespace game
