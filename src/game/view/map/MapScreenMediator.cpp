/*
 * Builds the city map's screen around its town content and the HUD, and keeps it hidden until that
 * content reports ready. Control runs from inject through initialize and buildMap to
 * onContentReady, which sizes the town, then either queues the location change's function or
 * points at a pin, and queues the greeting and the version check for the screen's load. Those
 * queued hooks are tied to _liveness, so destroy can disarm the ones that have not run yet.
 */
#include "game/view/map/MapScreenMediator.h"

#include "game/GlobalConst.h"
#include "game/model/MarathonController.h"
#include "game/model/ScreenSize.h"
#include "game/model/location/GameLocation.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/specialOffer/SpecialOffers.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/EffectsLayer.h"
#include "game/view/controlMenu/bottom/BottomMenuView.h"
#include "game/view/controlMenu/bottom/PlayerRoomButtonView.h"
#include "game/view/controlMenu/navigation/NavigationPanelView.h"
#include "game/view/controlMenu/right/RightPanelView.h"
#include "game/view/controlMenu/tasksMenu/TasksMenuView.h"
#include "game/view/controlMenu/top/TopMenuView.h"
#include "game/view/map/CaseContentView.h"
#include "game/view/map/MapScreenView.h"
#include "game/view/map/PinPlacementView.h"
#include "game/view/playerRoom/PlayerRoomNavigator.h"
#include "game/view/smartphone/PhoneContactController.h"
#include "game/view/windows/marathon/MarathonWindowView.h"
#include "game/view/windows/version/WindowVersionInfoView.h"
#include "platform/core/Log.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

void MapScreenMediator::inject(platform::mvc::Injector& in) {
    // Remembered here because buildMap hands it to several of the HUD's parts.
    _profileReady = in.hasMapping<UserLevel>();
    in.fill(_view, _currentScreen, _windowsList, _screenSize, _ntfShowMeHowHide, _ntfScrollTo,
            _ntfWindowRemoved);
    // These stay null when the context does not map them, so each use below tests the pointer
    // first.
    fillIfMapped(in, _marathon);
    fillIfMapped(in, _offers);
    fillIfMapped(in, _effectsLayer);
    fillIfMapped(in, _navigator);
    fillIfMapped(in, _phoneContacts);
}

void MapScreenMediator::initialize() {
    _view->setVisible(false);
    // Without a UI scale the resize is skipped and the screen keeps the size it has.
    if (const auto& scale = _screenSize->uiScale())
        _view->resizeScreen(_screenSize->currentScreenWidth(), _screenSize->currentScreenHeight(), *scale);
    _view->dispathScreenReady();
    buildMap();
    if (_navigator) _navigator->init();
}

void MapScreenMediator::buildMap() {
    _content = std::make_shared<CaseContentView>();
    // Connected before the content is added, so content that gets ready while being added is still
    // noticed.
    _contentReady = _content->contentReady().addOnce([this](IScreenContent*) { onContentReady(); });
    _view->addContent(_content);
    addBottomMenu(*_view, _profileReady, false);
    // Built before the tasks menu and the right panel, as both are given the top menu.
    const auto topMenu = addTopMenu(*_view, _profileReady);
    addTasksMenu(*_view, topMenu);
    addRightPanel(*_view, topMenu);
    addNavigationPanel(*_view, _profileReady);
    addPlayerRoomButton(*_view, _profileReady);
}

void MapScreenMediator::onContentReady() {
    // The hooks run last first: the greeting, the change's function, the version notes.
    _currentScreen->registerOnLoadCallback(_liveness.guard([this] { checkVersion(); }));
    _contentReady.reset();
    _view->setVisible(true);
    _content->setWidth(static_cast<float>(_screenSize->currentScreenWidth()));
    _content->setHeight(static_cast<float>(_screenSize->currentScreenHeight()));
    // The change's function takes precedence: when there is one, a pin brought along is not
    // pointed at.
    if (_view->hasCallBack()) {
        _currentScreen->registerOnLoadCallback(_liveness.guard([this] { _view->runCallBack(); }));
    } else if (const auto& pin = _view->placementClip()) {
        // The location's marker in this map's town, else the one the pin was made with.
        const auto& location = pin->location();
        const auto marker = location && location->placeClip() ? location->placeClip() : pin->placeClip();
        if (marker) {
            // Hiding goes first because pins remove their arrow on this signal; sent after the
            // scroll request, it would take away the arrow that request has just put up.
            _ntfShowMeHowHide->dispatch();
            _ntfScrollTo->dispatch(marker);
        }
    }
    _currentScreen->registerOnLoadCallback(_liveness.guard([this] { greet(); }));
    // No window was really removed, hence the null; with the last flag false,
    // PinPlacementMediator::onWindowRemoved returns at once and leaves its pin alone.
    _ntfWindowRemoved->dispatch(nullptr, false);
}

void MapScreenMediator::greet() {
    // Due from the reward day on: with a reward day of 3, day 2 is too early while days 3 and 4
    // qualify, provided the window has not been shown this session.
    const bool due =
        _marathon && !_marathon->showedInThisSession() && _marathon->currentDay() >= _marathon->rewardDay();
    if (!due) {
        offerWindow();
        return;
    }
    // Nothing opens over a tutorial's effects.
    if (_effectsLayer && _effectsLayer->numChildren() > 0) return;
    // Once a run: the window marks itself shown when it draws; until then one waits in the list.
    if (!_windowsList->getWindowByClass<MarathonWindowView>())
        _windowsList->addWindow(std::make_shared<MarathonWindowView>());
    offerWindow();
}

void MapScreenMediator::offerWindow() {
    // After the daily login's window: both are map windows, so the offer's waits in the
    // queue until the other has closed.
    if (_offers) _offers->showOfferWindow();
}

void MapScreenMediator::checkVersion() {
    const auto store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    // A value that is absent or not text counts as no earlier version: the running one is stored
    // and no window opens.
    const platform::core::Value stored = store->get(STORE_VERSION);
    if (stored.isText() && stored.asText() == GlobalConst::BUILD_VERSION) return;
    // Stored before the window is queued, so the next start finds equal versions and stays quiet
    // even if the player never got to see the notes.
    store->set(STORE_VERSION, GlobalConst::BUILD_VERSION);
    store->flush();
    if (stored.isText()) _windowsList->addWindow(std::make_shared<WindowVersionInfoView>());
}

void MapScreenMediator::destroy() {
    _contentReady.reset();
    // Load callbacks guarded by the old token do nothing from here on, so none of them reaches a
    // mediator that has been taken down.
    _liveness.renew();
    // Null when buildMap never ran or destroy has already been through here.
    if (_content) {
        _content->removeFromParent(true);
        _content.reset();
    }
}

}  // namespace game
