/*
 * Brings up the room screen and keeps it running. initialize docks the panels, maps them for
 * injection, builds the room and hooks the signals. The curtain lifts only when two things have
 * happened, in either order: the room is laid out between panels of known height, and it has
 * reported ready; release then runs once. After that the class routes pause, taps, found items,
 * tutorial requests and the app's going to the background and back. destroy takes the mappings,
 * listeners and overlays down again.
 */
#include "game/view/room/screen/RoomScreenMediator.h"

#include <algorithm>

#include "game/GlobalConst.h"
#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/asset/common/settings/PlayRoomZoomAsset.h"
#include "game/asset/uiElements/UIListBox.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/NativeRoot.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/text/TextItem.h"
#include "game/model/room/IPlayRoomItemInfo.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/roomMode/RoomModeFactories.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfAnimatePowerUp.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfPlayRoomAnomalyAnimate.h"
#include "game/notify/NtfPlayRoomClickMissed.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "game/notify/NtfPlayRoomItemFound.h"
#include "game/notify/NtfPlayRoomItemRemovedFromStack.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/notify/NtfPlayRoomScorePaused.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfPlayRoomStartAnimationComplete.h"
#include "game/notify/NtfRoomBottomMenuReady.h"
#include "game/notify/NtfRoomTaskPickup.h"
#include "game/notify/NtfRoomTopMenuReady.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/notify/NtfTutorZoomed.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/EffectRemoveLayer.h"
#include "game/view/EffectsLayer.h"
#include "game/view/FaderEffector.h"
#include "game/view/room/GestureEvent.h"
#include "game/view/room/ISpotlight.h"
#include "game/view/room/RoomItemView.h"
#include "game/view/room/RoomView.h"
#include "game/view/room/effects/ClickEffectView.h"
#include "game/view/room/effects/RoomItemRemoveEffectView.h"
#include "game/view/room/effects/RoomTaskPickup.h"
#include "game/view/room/panels/RoomBottomMenuView.h"
#include "game/view/room/panels/RoomSideMenuView.h"
#include "game/view/room/panels/RoomTopMenuView.h"
#include "game/view/room/pause/PauseScreenView.h"
#include "game/view/room/screen/RoomScreenView.h"
#include "game/view/room/stack/BaseItemRendererView.h"
#include "game/view/screen/bounds/ScreenBounds.h"
#include "game/view/utils/RoomPinchZoom.h"
#include "game/view/utils/ScreenUtils.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpWindowView.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/NativeOverlay.h"
#include "platform/display/NativeStage.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/EventLoop.h"

namespace game {

namespace pd = platform::display;

namespace {

template <class T>
void unmapIfMapped(platform::mvc::Injector& in) {
    if (in.hasMapping<T>()) in.unmap<T>();
}

// A panel's width as it is drawn: its fake bounds at its root's scale.
float drawnWidth(ScreenSidePanel& panel) {
    const pd::DisplayObject* root = panel.rootDisplayObject();
    return panel.fakeBounds().width * (root ? root->scaleX() : 1);
}

}  // namespace

// One filter object serves every pause; showPause puts it on the view and takes it off again.
RoomScreenMediator::RoomScreenMediator()
    : _pauseFilter(std::make_shared<pd::ColorMatrixFilter>(PAUSE_MATRIX)) {}

RoomScreenMediator::~RoomScreenMediator() = default;

void RoomScreenMediator::inject(platform::mvc::Injector& in) {
    // Kept as a plain pointer for initialize, onTaskPickup and destroy, so the injector has to
    // outlive this mediator.
    _injector = &in;
    in.fill(_view, _openedRoom, _factories, _screenSize, _audio, _currentScreen, _ntfComplete, _ntfReady,
            _ntfPaused, _ntfResumed, _ntfFound, _ntfRemoved, _ntfBottomReady, _ntfTopReady, _ntfMissed,
            _ntfAnimatePowerUp, _ntfStartAnimation, _ntfAnomalyAnimate, _ntfTutorZoomed, _ntfPointerRequest,
            _ntfShowTutorItem, _ntfGlobalPoint, _ntfTargetClicked);
    // From here on a member stays null when nothing is mapped for it, so its use is guarded; the
    // ones above are used without a test.
    fillIfMapped(in, _tutorials);
    fillIfMapped(in, _common);
    fillIfMapped(in, _score);
    fillIfMapped(in, _windows);
    fillIfMapped(in, _effectsLayer);
    fillIfMapped(in, _ntfWindowRemoved);
    fillIfMapped(in, _ntfTaskPickup);
}

void RoomScreenMediator::initialize() {
    if (_effectsLayer) _effectsLayer->setVisible(true);
    _completed = _ntfComplete->add([this](const auto&) { onRoomComplete(); });
    if (_ntfTaskPickup && _effectsLayer)
        _taskPickupShown = _ntfTaskPickup->add([this](const std::string& src) { onTaskPickup(src); });
    _pointerRequest = _ntfPointerRequest->add(
        [this](const platform::core::Value& ids, const std::string&) { onPointerRequest(ids); });
    _roomReady = _ntfReady->addOnce([this](const auto&) { onRoomReady(); });
    _pausedNtf = _ntfPaused->add([this] {
        _audio->startPlayEffect(PAUSE_START_SOUND);
        showPause(true);
    });
    _resumedNtf = _ntfResumed->add([this] {
        showPause(false);
        _audio->startPlayEffect(PAUSE_STOP_SOUND);
    });

    _info = _openedRoom->info();
    if (NativeRoot::instance() && _screenSize->uiScale()) {
        const pd::Rect port = NativeRoot::viewPort();
        _view->resizeScreen(static_cast<int>(port.width), static_cast<int>(port.height),
                            *_screenSize->uiScale());
    }
    // Both side strips are made or neither, so a test of _leftPanel stands for the pair in the
    // rest of the class.
    if (ScreenUtils::isWideScreen() && GlobalConst::IS_IOS()) {
        _leftPanel = std::make_shared<RoomLeftMenuView>();
        _rightPanel = std::make_shared<RoomRightMenuView>();
    }
    // A mapping still held for these panel types goes before the new panels are mapped further
    // down.
    unmapIfMapped<RoomTopMenuView>(*_injector);
    _topPanel = std::make_shared<RoomTopMenuView>();
    unmapIfMapped<RoomBottomMenuView>(*_injector);
    unmapIfMapped<ISearchListPanel>(*_injector);
    _bottomPanel = std::make_shared<RoomBottomMenuView>();
    _pauseScreen = std::make_shared<PauseScreenView>();
    _removeLayer = std::make_shared<EffectRemoveLayer>();
    _removeLayer->setName("item_remove_layer");
    _view->setEffectRemoveLayer(_removeLayer);

    // A panel whose pack is in already reports while it is docked.
    _bottomReady = _ntfBottomReady->add([this](double top, double bottom) { onPanelReady(top, bottom); });
    _topReady = _ntfTopReady->add([this](double top, double bottom) { onPanelReady(top, bottom); });
    // Under every docked panel, above the room.
    _view->addUI(_removeLayer);
    if (_leftPanel) {
        _view->addControlMenu(_leftPanel);
        _view->addControlMenu(_rightPanel);
    }
    _view->addControlMenu(_bottomPanel);
    _view->addControlMenu(_topPanel);
    // Every docking pass lays the panels out over the whole width again.
    if (_leftPanel)
        _docked = _view->screenBounds().addChangeHadler([this](ScreenBounds*) {
            // Before the first layout nothing is fitted; layOut does it itself once the heights
            // are known.
            if (_laidOut) fitBetweenSides();
        });
    if (pd::DisplayObjectContainer* parent = _view->parent()) {
        if (const auto& scale = _screenSize->uiScale()) {
            // The smaller of the two scales, used both ways, keeps the panel's proportions: 1.5
            // across and 1.2 down give 1.2.
            const auto uniform = static_cast<float>(std::min(scale->scaleX(), scale->scaleY()));
            _pauseScreen->setScale(uniform);
        }
        // A sibling of the view rather than a child: the grey filter and the touch listener that
        // showPause puts on the view leave the panel alone.
        parent->addChild(_pauseScreen);
    }
    _injector->map<RoomTopMenuView>().toValue(_topPanel);
    _injector->map<RoomBottomMenuView>().toValue(_bottomPanel);
    _injector->map<ISearchListPanel>().toValue(std::static_pointer_cast<ISearchListPanel>(_bottomPanel));

    const auto port = _factories->generateViewPort(*_info->mode(), _info);
    _room = std::dynamic_pointer_cast<pd::DisplayObject>(port);
    if (_room) {
        _zoomIn =
            _room->addScopedEventListener("tutor_zoom", [this](pd::Event&) { _ntfTutorZoomed->dispatch(1); });
        _zoomOut = _room->addScopedEventListener("tutor_zoom_min",
                                                 [this](pd::Event&) { _ntfTutorZoomed->dispatch(-1); });
    }
    _view->setRoomClip(port);
    _found = _ntfFound->add([this](const std::shared_ptr<IPlayRoomItemInfo>& item) { onItemFound(item); });
    // Above the GPU picture, on the runtime's own display list.
    if (pd::NativeOverlay* overlay = NativeRoot::viewRoot()) {
        _clickEffect = std::make_shared<ClickEffectView>();
        overlay->addChild(_clickEffect);
    }
    if (_score) {
        _pauseSignal = _score->pauseSignal().add([this](bool paused) { showPause(paused); });
        // The clock brought up to date while paused (a continue's seconds) is drawn.
        _scoreChanged =
            _score->propertyChangedSignal().add([this](INotifyPropertyChanged*, const std::string&,
                                                       const platform::core::Value&) { redrawPaused(); });
    }
    // A window that closes over the paused room may leave it changed (a slot's count after
    // a purchase).
    if (_ntfWindowRemoved)
        _windowRemoved =
            _ntfWindowRemoved->add([this](const std::shared_ptr<IWindow>&, bool) { redrawPaused(); });
    // Needed although onPanelReady calls it too: for panels that reported while being docked _room
    // was not set yet, and layOut returned without doing anything.
    layOut();
    _view->dispathScreenReady();

    if (NativeRoot* root = NativeRoot::instance()) {
        pd::NativeStage& stage = root->nativeStage();
        _deactivate =
            stage.addScopedEventListener(pd::NativeStage::DEACTIVATE, [this](pd::Event&) { onDeactivate(); });
        _activate =
            stage.addScopedEventListener(pd::NativeStage::ACTIVATE, [this](pd::Event&) { onActivate(); });
    }
}

void RoomScreenMediator::onPanelReady(double topHeight, double bottomHeight) {
    // A zero means no news for that edge and must not erase what is known: (90, 0) followed by (0,
    // 140) leaves 90 and 140.
    if (topHeight != 0) _topHeight = topHeight;
    if (bottomHeight != 0) _bottomHeight = bottomHeight;
    layOut();
}

void RoomScreenMediator::layOut() {
    // The rest runs once, on the first call that finds the room and both heights; earlier calls
    // change nothing.
    if (_laidOut || !_room || _topHeight == 0 || _bottomHeight == 0) return;
    _laidOut = true;
    const pd::Rect port = NativeRoot::instance() ? NativeRoot::viewPort() : pd::Rect{};
    // A port 1080 high with panels of 90 and 140 leaves 850 for the room, which starts at y 90.
    const float room = static_cast<float>(port.height - _topHeight - _bottomHeight);
    _room->setY(static_cast<float>(_topHeight));
    _room->setHeight(room);
    if (_leftPanel) {
        const auto& scale = _screenSize->uiScale();
        const double scaleY = scale ? scale->scaleY() : 1;
        // Takes the vertical interface scale back out of the strips: a strip at 1.5 under an
        // interface scale of 1.5 returns to 1.
        for (pd::DisplayObject* side : {&_leftPanel->displayObject(), &_rightPanel->displayObject()})
            side->setScaleY(static_cast<float>(side->scaleY() / scaleY));
        fitBetweenSides();
        const float left = drawnWidth(*_leftPanel);
        const float right = drawnWidth(*_rightPanel);
        const float roomLeft = left;
        _room->setX(roomLeft);
        _room->setWidth(port.width - roomLeft - right);
    } else {
        _room->setWidth(port.width);
        _bottomPanel->displayObject().setWidth(static_cast<float>(_view->screenWidth()));
    }
    // The flag marks that one half of the start is done. If it is set here, the room was ready
    // before it had its place, so release sizes it again; when onRoomReady comes second, the sizes
    // set in this method stand.
    if (_contentReady)
        release(true);
    else
        _contentReady = true;
}

// The top and bottom panels reach 1 px under each side strip.
void RoomScreenMediator::fitBetweenSides() {
    const float left = drawnWidth(*_leftPanel);
    const float right = drawnWidth(*_rightPanel);
    // With a screen 1000 wide and strips of 100 and 80, the width is 1000 - 100 - 80 + 2 = 822 and
    // x is 99, so the panels run from 99 to 921, one pixel past 100 and 920.
    const float width = static_cast<float>(_view->screenWidth()) - left - right + 2;
    for (pd::DisplayObject* strip : {&_topPanel->displayObject(), &_bottomPanel->displayObject()}) {
        strip->setWidth(width);
        strip->setX(left - 1);
    }
}

void RoomScreenMediator::onRoomReady() {
    _roomReady.reset();
    if (_contentReady)
        release(false);
    else
        _contentReady = true;
}

void RoomScreenMediator::release(bool resize) {
    if (_released) return;
    _released = true;
    const auto roomView = std::dynamic_pointer_cast<RoomView>(_room);
    if (resize && _room) {
        const pd::Rect port = NativeRoot::instance() ? NativeRoot::viewPort() : pd::Rect{};
        // With side strips the room keeps its place between them.
        const float sides = _leftPanel ? drawnWidth(*_leftPanel) + drawnWidth(*_rightPanel) : 0;
        // The sizes of layOut multiplied by the scale the room has now: a port 1000 wide, sides of
        // 180 and a scaleX of 0.5 give 820 * 0.5 = 410.
        _room->setWidth((port.width - sides) * _room->scaleX());
        _room->setHeight(static_cast<float>(port.height - _topHeight - _bottomHeight) * _room->scaleY());
        _room->setY(static_cast<float>(_topHeight) * _room->scaleY());
    }
    // Pinching needs a RoomView and the zoom record; without them no gesture end is listened for,
    // and onGestureEnd is never called.
    if (roomView && _common && _common->records()) {
        if (const auto& zoom = _common->records()->playRoomZoomAsset()) {
            _pinchZoom = std::make_shared<RoomPinchZoom>(roomView, zoom->minZoom(), zoom->maxZoom(),
                                                         zoom->startZoom());
            _gestureEnd = _pinchZoom->addScopedEventListener(
                GestureEvent::GESTURE_END, [this](pd::Event& event) { onGestureEnd(event); });
        }
    }
    _audio->startPlayEffect(ENTER_SOUND);
    if (_info && _info->mode() == &RoomGameModeType::NIGHT) _ntfAnimatePowerUp->dispatch("flashLight", true);
    const ScreenQueue::Item item = _view->item();
    // The screen may be on show already; its signal may then have passed, and waiting for it could
    // go on for ever.
    if (_currentScreen->queue().active() == item) {
        lift();
        return;
    }
    // The curtain lifts once the queue shows this screen.
    _shown = _currentScreen->showScreen().add([this, item](const ScreenQueue::Item& shown) {
        if (shown != item) return;
        _shown.reset();
        lift();
    });
}

void RoomScreenMediator::lift() {
    // The guard ties the callback to _life, which destroy renews, so a screen that is gone
    // announces nothing. Screen ready is sent before the start animation.
    FaderEffector::release(_life.guard([this] {
        _currentScreen->dispatchScreenReady();
        _ntfStartAnimation->dispatch();
    }));
}

void RoomScreenMediator::showPause(bool paused) {
    // While _paused holds no value it equals neither true nor false, so a first call with false
    // still goes through and hides the panel. Later repeats stop here, as when the score's signal
    // and a notification both report the same pause.
    if (_paused == paused) return;
    _paused = paused;
    if (_effectsLayer) _effectsLayer->setVisible(!paused);
    _ntfAnomalyAnimate->dispatch(!paused);
    _pauseScreen->setVisible(paused);
    // Nothing under the pause moves: the greyed picture is made once and drawn again, and
    // made anew when what lies under it changes (redrawPaused).
    if (paused) _pauseFilter->cache();
    _view->setFilter(paused ? std::static_pointer_cast<pd::FragmentFilter>(_pauseFilter) : nullptr);
    if (!paused) {
        _pausedTouch = {};
        return;
    }
    _pausedTouch = _view->addScopedEventListener(pd::TouchEvent::TOUCH, [this](pd::Event& event) {
        auto& touch = static_cast<pd::TouchEvent&>(event);
        // Goes through the notification rather than showPause(false), so that the resume sound
        // plays and other listeners hear of it too.
        if (touch.getTouch(_view.get(), pd::TouchPhase::Began)) _ntfResumed->dispatch();
    });
}

void RoomScreenMediator::redrawPaused() {
    if (_paused.value_or(false)) _pauseFilter->clearCache();
}

void RoomScreenMediator::onGestureEnd(pd::Event& event) {
    const auto& gesture = static_cast<GestureEvent&>(event);
    const pd::Touch& touch = gesture.touch();
    const auto roomView = std::dynamic_pointer_cast<RoomView>(_room);
    // A finger lifted at the end of a scroll or pinch is no tap, so it must not count as a miss.
    if (roomView && (roomView->isScrolling() || roomView->isZooming())) return;
    if (const auto target = touch.target(); target && target->name() == TAP_ZONE) return;
    if (_info && _info->mode() == &RoomGameModeType::NIGHT && !missInTheDark(touch)) return;
    // Copied, since the touch in hand is only a reference obtained from the event; listeners may
    // keep the copy.
    _ntfMissed->dispatch(std::make_shared<pd::Touch>(touch));
}

// In the night a tap beside the items is a miss while the flashlight lights the room, or
// where it meets the spot; a tap in the dark is nothing. A room without its spotlight
// has no dark.
bool RoomScreenMediator::missInTheDark(const pd::Touch& touch) const {
    return isLit(dynamic_cast<ISpotlight*>(_factories->filter().get()), {touch.globalX(), touch.globalY()});
}

void RoomScreenMediator::onItemFound(const std::shared_ptr<IPlayRoomItemInfo>& item) {
    if (!item || !_room) return;
    std::shared_ptr<pd::DisplayObject> renderer;
    if (UIListBox* list = _bottomPanel->itemsListBox()) {
        const std::string title = item->textTitle() ? item->textTitle()->render() : std::string();
        // Entries are matched by rendered title, not by identity, and the loop runs on after a
        // match: of two entries with the same title the later one is taken. With no match renderer
        // stays null, and the effect starts without a list entry.
        for (const auto& candidate : list->rendererList())
            if (const auto* entry = dynamic_cast<const BaseItemRendererView*>(candidate.get());
                entry && entry->item() && entry->item()->textTitle() &&
                entry->item()->textTitle()->render() == title)
                renderer = candidate;
    }
    const auto port = std::dynamic_pointer_cast<IRoomViewNew>(_room);
    const auto itemView =
        port ? std::dynamic_pointer_cast<RoomItemView>(port->getRoomItemClip(*item)) : nullptr;
    if (itemView && itemView->originalClip()) {
        RoomItemRemoveEffectView::create(*_removeLayer, itemView, renderer);
        return;
    }
    // Without its picture the item still leaves the list, or the room could never end.
    if (const auto played = std::dynamic_pointer_cast<PlayRoomItemInfo>(item)) _ntfRemoved->dispatch(played);
}

void RoomScreenMediator::onRoomComplete() {
    _roomCompleted = true;
    // A task's item up already keeps the layer shown until it goes.
    if (_effectsLayer && !(_taskPickup && _taskPickup->shown())) _effectsLayer->setVisible(false);
    const auto zoom = _tutorials ? _tutorials->getTutor(ZOOM_TUTOR) : nullptr;
    // The zoom tutorial is moved on only once it is past its first step; at index 0, or not
    // started, it is left alone.
    if (zoom && zoom->started() && zoom->currentStepIndex() > 0) zoom->skipCurrentStep();
}

void RoomScreenMediator::onTaskPickup(const std::string& imageSrc) {
    // Made at the first pickup and reused. The callback covers a room completed during a pickup:
    // onRoomComplete then leaves the layer shown, and the hiding is done here instead.
    if (!_taskPickup)
        _taskPickup = std::make_unique<RoomTaskPickup>(
            *_injector, _effectsLayer, _injector->getInstance<platform::runtime::EventLoop>(), [this] {
                if (_roomCompleted) _effectsLayer->setVisible(false);
            });
    _effectsLayer->setVisible(true);
    _taskPickup->show(imageSrc);
}

// The tutorial asks for the search list or for the clock; the first id that names one wins.
void RoomScreenMediator::onPointerRequest(const platform::core::Value& ids) {
    if (!ids.isList()) return;
    const std::string list = _bottomPanel->windowName() + "#" + RoomBottomMenuView::TUTOR_TARGET_ID;
    const std::string timer = _bottomPanel->windowName() + TIMER_TARGET;
    for (const platform::core::Value& id : ids.asList()) {
        // Entries that are no text or name something else are passed over; for a list of some
        // other id, the timer and the search list, the clock is served and the search list is
        // never reached.
        if (!id.isText() || (id.asText() != list && id.asText() != timer)) continue;
        _pendingTarget = id.asText();
        // Hooked up before the item is shown, since the answer could come inside that dispatch. It
        // stays connected until the pending target is the active one, then answers once; a new
        // request replaces it.
        _globalPoint = _ntfGlobalPoint->add([this](const auto&, const pd::Point&) {
            if (!_tutorials || !_tutorials->isActiveTutor() || !_tutorials->isActiveTarget(_pendingTarget))
                return;
            _globalPoint.reset();
            _ntfTargetClicked->dispatch(_pendingTarget);
        });
        if (id.asText() == list) {
            _ntfShowTutorItem->dispatch(_bottomPanel, pd::Point{}, "bottom");
        } else {
            UITextField* clock = _topPanel->timerText();
            _ntfShowTutorItem->dispatch(clock ? clock->sharedSelf() : nullptr, pd::Point{}, "top");
        }
        return;
    }
}

void RoomScreenMediator::onDeactivate() {
    // Paused here and not resumed by onActivate: coming back to the app leaves the score as it is.
    if (_score) _score->pause();
    _parked.clear();
    if (!_windows) return;
    // What is parked is a new window for the same power, not the open one, which is removed. The
    // buy window is parked before the bank window, so onActivate adds the bank window last when
    // both were open.
    if (const auto buy = _windows->getWindowByClass<BuyPowerUpWindowView>()) {
        _parked.push_back(std::make_shared<BuyPowerUpWindowView>(buy->powerName()));
        _windows->removeWindow(buy);
    }
    if (const auto bank = _windows->getWindowByClass<BankWindowView>()) {
        _parked.push_back(std::make_shared<BankWindowView>(bank->currency()));
        _windows->removeWindow(bank);
    }
}

void RoomScreenMediator::onActivate() {
    if (!_windows) return;
    // Emptied before the first window is added, so a second activation without a new deactivation
    // adds nothing.
    for (const auto& window : std::exchange(_parked, {})) _windows->addWindow(window);
}

void RoomScreenMediator::destroy() {
    _docked.reset();
    _pauseSignal.reset();
    _scoreChanged.reset();
    _windowRemoved.reset();
    _deactivate = {};
    _activate = {};
    // showPause or onRoomComplete may have hidden this layer; it is injected, not made here, so it
    // is handed back visible.
    if (_effectsLayer) _effectsLayer->setVisible(true);
    _zoomIn = {};
    _zoomOut = {};
    _shown.reset();
    _pointerRequest.reset();
    _globalPoint.reset();
    _life.renew();
    _gestureEnd = {};
    if (_pinchZoom) std::exchange(_pinchZoom, nullptr)->dispose();
    // Neither this panel nor the click effect is a child of the view, so removing the view would
    // not take them along; they are taken off here.
    if (_pauseScreen) {
        _pauseScreen->removeFromParent();
        _pauseScreen->dispose();
    }
    if (_clickEffect) {
        _clickEffect->removeFromParent();
        std::exchange(_clickEffect, nullptr)->dispose();
    }
    // The mappings would otherwise go on handing out the panels of a room that is gone.
    unmapIfMapped<RoomTopMenuView>(*_injector);
    unmapIfMapped<RoomBottomMenuView>(*_injector);
    unmapIfMapped<ISearchListPanel>(*_injector);
    _completed.reset();
    _taskPickupShown.reset();
    _taskPickup.reset();
    _found.reset();
    _roomReady.reset();
    _bottomReady.reset();
    _topReady.reset();
    _pausedNtf.reset();
    _resumedNtf.reset();
    _pausedTouch = {};
    _view->setFilter(nullptr);
    if (_effectsLayer) _effectsLayer->clearAll();
}

}  // namespace game
