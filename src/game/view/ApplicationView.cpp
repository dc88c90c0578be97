/*
 * Builds, shows and disposes the screens of queue items. An item has one screen at most, made on
 * the first request by a factory looked up by location type and kept in a map until the item is
 * destroyed or another one is shown. The usual path is addScreen, which places the screen hidden,
 * then showScreen, which makes it active. The active screen and the active item change together,
 * and the layout always works on the screen size set from outside.
 */
#include "game/view/ApplicationView.h"

#include "game/model/ScreenSize.h"
#include "game/model/screens/ScreenData.h"
#include "game/view/friends/FriendMapView.h"
#include "game/view/laboratory/LaboratoryScreenView.h"
#include "game/view/laboratory/interview/InterviewScreenView.h"
#include "game/view/map/MapScreenView.h"
#include "game/view/map/PinPlacementView.h"
#include "game/view/minigames/MinigameScreenView.h"
#include "game/view/playerRoom/PlayerRoomScreenView.h"
#include "game/view/preloader/PreloaderScreenView.h"
#include "game/view/room/screen/RoomScreenView.h"
#include "platform/core/Error.h"

namespace game {

namespace {

// Gives every screen class a factory of the same signature, so that their addresses can fill one
// table.
template <class S>
std::shared_ptr<BaseScreen> make(const ApplicationView::Item& item) {
    return std::make_shared<S>(item);
}

}  // namespace

// The keys are the addresses of the location constants. A lookup succeeds only if an item's type
// refers to the very same object; an equal copy would not be found.
ApplicationView::ApplicationView()
    : _screenClassesMap{{&LocationType::PRELOAD, &make<PreloaderScreenView>},
                        {&LocationType::MAP, &make<MapScreenView>},
                        {&LocationType::PLAYER_ROOM, &make<PlayerRoomScreenView>},
                        {&LocationType::PLAY_ROOM, &make<RoomScreenView>},
                        {&LocationType::MINIGAME, &make<MinigameScreenView>},
                        {&LocationType::INTERVIEW, &make<InterviewScreenView>},
                        {&LocationType::LABORATORY, &make<LaboratoryScreenView>},
                        {&LocationType::FRIEND_MAP, &make<FriendMapView>}},
      _activeScreenRoot(std::make_shared<platform::display::Sprite>()) {
    setName("application");
    _activeScreenRoot->setName("screens");
    addChild(_activeScreenRoot);
}

void ApplicationView::addScreen(const Item& item, const ScreenData& data, const Callback& callBack) {
    const auto screen = screenFor(item);
    platform::display::DisplayObject& root = screen->screenViewRoot();
    // A screen asked for again while it builds keeps building where it is.
    const bool building = root.parent() == _activeScreenRoot.get() && screen != _activeScreen;
    // The screen shown leaves the display list here, and the dimming with it; it is
    // disposed when the new one shows.
    if (!building) _activeScreenRoot->removeChildren();
    // The clip and the callback apply to map screens only. They are handed over before the early
    // return below, so a repeated request for a map still being built updates them too.
    if (const auto map = std::dynamic_pointer_cast<MapScreenView>(screen)) {
        if (const auto clip = data.object<PinPlacementView>()) map->setPlacementClip(clip);
        if (callBack) map->setCallBack(callBack);
    }
    if (building) return;
    root.setVisible(false);
    // Last: on the stage the screen's mediator starts, and may have it shown at once.
    _activeScreenRoot->addChild(root.shared_from_this());
}

void ApplicationView::showScreen(const Item& item) {
    // With A active, showing B disposes A's screen and erases A's entry. Showing A again skips
    // this and only lays out, reveals and announces the same screen. It must run before the active
    // item is overwritten.
    if (_activeScreen && item != _activeItem) {
        _activeScreen->disposeScreen();
        _screens.erase(_activeItem);
    }
    const auto screen = screenFor(item);
    _activeScreen = screen;
    _activeItem = item;
    platform::display::DisplayObject& root = screen->screenViewRoot();
    // The root may be off the layer, for example after removeScreen or after another item was
    // added.
    if (root.parent() != _activeScreenRoot.get()) _activeScreenRoot->addChild(root.shared_from_this());
    // Laid out while still hidden, so the screen first appears at its proper size.
    layOut(*screen);
    root.setVisible(true);
    // Dispatched last, so listeners find the new screen active, laid out and visible.
    _screenChanged.dispatch(screen);
}

// Both the map entry and the active screen are kept, so showing the item again reuses its screen
// instead of building another.
void ApplicationView::removeScreen(const Item& item) {
    const auto found = _screens.find(item);
    if (found == _screens.end()) return;
    platform::display::DisplayObject& root = found->second->screenViewRoot();
    if (root.parent() == _activeScreenRoot.get()) _activeScreenRoot->removeChild(&root);
}

void ApplicationView::destroyScreen(const Item& item) {
    const auto found = _screens.find(item);
    if (found == _screens.end()) return;
    // This copy keeps the screen alive after the erase, until it has been disposed at the end.
    const std::shared_ptr<IApplicationScreen> screen = found->second;
    _screens.erase(found);
    if (item == _activeItem) {
        // Disposed here, so not again when the next screen shows.
        _activeScreen.reset();
        _activeItem.reset();
    }
    platform::display::DisplayObject& root = screen->screenViewRoot();
    if (root.parent() == _activeScreenRoot.get()) _activeScreenRoot->removeChild(&root);
    screen->disposeScreen();
}

void ApplicationView::resize() {
    if (_activeScreen) layOut(*_activeScreen);
}

std::shared_ptr<IApplicationScreen> ApplicationView::screenFor(const Item& item) {
    if (const auto found = _screens.find(item); found != _screens.end()) return found->second;
    const auto screenClass = _screenClassesMap.find(&item->type());
    if (screenClass == _screenClassesMap.end())
        throw platform::core::Error("Screen class not found. Please add class to screenClassesMap");
    // Stored only once it is built, so a constructor that throws leaves no entry behind.
    std::shared_ptr<IApplicationScreen> screen = screenClass->second(item);
    _screens.emplace(item, screen);
    return screen;
}

void ApplicationView::layOut(IApplicationScreen& screen) {
    // Without a screen size or a UI scale nothing is laid out; a later resize tries again.
    if (!_screenSize || !_screenSize->uiScale()) return;
    const Size size = _screenSize->currentScreenSize();
    // The casts cut off fractions: a width of 1023.9 becomes 1023.
    screen.resizeScreen(static_cast<int>(size.width()), static_cast<int>(size.height()),
                        *_screenSize->uiScale());
}

}  // namespace game
