/*
 * Assembles the mini-game screen and switches its pause state. initialize needs inject first and a
 * room already opened; it makes the panels, has the factories make the game view for the room's
 * mode and puts the pause screen beside the view. Both pause signals end in showPause, and a touch
 * on the paused view only dispatches the resume signal, so the state changes by a single route.
 */
#include "game/view/minigames/MinigameScreenMediator.h"

#include "game/model/NativeRoot.h"
#include "game/model/ScreenSize.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/roomMode/RoomModeFactories.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/notify/NtfPlayRoomScorePaused.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfRequestFirstTimePlay.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/EffectsLayer.h"
#include "game/view/minigames/MinigameScreenView.h"
#include "game/view/room/IRoomViewNew.h"
#include "game/view/room/panels/RoomBottomMenuView.h"
#include "game/view/room/panels/RoomTopMenuView.h"
#include "game/view/room/pause/PauseScreenView.h"
#include "platform/core/Error.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/Injector.h"

namespace game {

namespace pd = platform::display;

namespace {

template <class T>
void unmapIfMapped(platform::mvc::Injector& in) {
    if (in.hasMapping<T>()) in.unmap<T>();
}

}  // namespace

// One filter object serves each pause. Under its matrix an opaque white pixel comes out as red
// 0.79, green 0.79, blue 0.99 and alpha 0.6.
MinigameScreenMediator::MinigameScreenMediator()
    : _pauseFilter(std::make_shared<pd::ColorMatrixFilter>(PAUSE_MATRIX)) {}

MinigameScreenMediator::~MinigameScreenMediator() = default;

void MinigameScreenMediator::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_view, _openedRoom, _factories, _screenSize, _currentScreen, _ntfPaused, _ntfResumed,
            _ntfFirstTimePlay);
    fillIfMapped(in, _effectsLayer);
}

void MinigameScreenMediator::initialize() {
    if (_effectsLayer) _effectsLayer->setVisible(true);
    _pausedNtf = _ntfPaused->add([this] { showPause(true); });
    _resumedNtf = _ntfResumed->add([this] { showPause(false); });

    _info = _openedRoom->info();
    // The mode is dereferenced further down, so its absence has to stop the setup here, before the
    // panel mappings are touched.
    if (!_info || !_info->mode())
        throw platform::core::Error(
            "MinigameScreenMediator: the mini-game screen shows without a room opened");
    if (NativeRoot::instance() && _screenSize->uiScale()) {
        const pd::Rect port = NativeRoot::viewPort();
        _view->resizeScreen(static_cast<int>(port.width), static_cast<int>(port.height),
                            *_screenSize->uiScale());
    }
    // The panels' mediators reach each other and the power-up slots through these.
    unmapIfMapped<RoomTopMenuView>(*_injector);
    unmapIfMapped<RoomBottomMenuView>(*_injector);
    const auto controlPanel = std::make_shared<RoomTopMenuView>();
    const auto listPanel = std::make_shared<RoomBottomMenuView>();
    _view->setBottomPanel(controlPanel);
    _view->setTopPanel(listPanel);
    // Mapped before the game view is generated and the panels are added, so that whatever those
    // steps start can already find both panels.
    _injector->map<RoomTopMenuView>().toValue(controlPanel);
    _injector->map<RoomBottomMenuView>().toValue(listPanel);

    _view->setGameView(_factories->generateViewPort(*_info->mode(), _info));
    _view->addControlMenu(controlPanel);
    _view->addControlMenu(listPanel);

    _pauseScreen = std::make_shared<PauseScreenView>();
    // The pause screen becomes a sibling of the view, not its child, so the grey filter on the
    // view does not cover it. For the same reason it gets the UI scale by itself.
    if (pd::DisplayObjectContainer* parent = _view->parent()) {
        if (const auto& scale = _screenSize->uiScale())
            _pauseScreen->setScale(static_cast<float>(scale->scaleX()));
        parent->addChild(_pauseScreen);
    }
    _pauseScreen->setVisible(false);
    // The curtain lifts once the queue shows this screen; then the first play's tutorial.
    _ready.report(*_view, _currentScreen, [this] { _ntfFirstTimePlay->dispatch(_info); });
}

void MinigameScreenMediator::showPause(bool paused) {
    // A signal that repeats the present state ends here, so the filter and the listener change
    // only on a real switch.
    if (_paused == paused) return;
    _paused = paused;
    _pauseScreen->setVisible(paused);
    _view->setFilter(paused ? std::static_pointer_cast<pd::FragmentFilter>(_pauseFilter) : nullptr);
    if (!paused) {
        _pausedTouch = {};
        return;
    }
    // Listens only while paused, so touches during play never ask for a resume.
    _pausedTouch = _view->addScopedEventListener(pd::TouchEvent::TOUCH, [this](pd::Event& event) {
        auto& touch = static_cast<pd::TouchEvent&>(event);
        if (touch.getTouch(_view.get(), pd::TouchPhase::Began)) _ntfResumed->dispatch();
    });
}

void MinigameScreenMediator::destroy() {
    // The report's callback holds this mediator by a plain pointer, so it is cancelled together
    // with the signals.
    _ready.cancel();
    _pausedNtf.reset();
    _resumedNtf.reset();
    _pausedTouch = {};
    if (_pauseScreen) {
        // It hangs in the view's parent, so it would not leave together with the view.
        _pauseScreen->removeFromParent();
        _pauseScreen->dispose();
    }
    unmapIfMapped<RoomTopMenuView>(*_injector);
    unmapIfMapped<RoomBottomMenuView>(*_injector);
    _view->setFilter(nullptr);
}

}  // namespace game
