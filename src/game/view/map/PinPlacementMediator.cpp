/*
 * Drives one location pin on the city map: how it looks, and what a tap on it starts. Signals from
 * the location, its room, the windows list and the map lead to refresh, which rebuilds the pin
 * from the current state rather than patching it. Touches go through onTouch to press, which
 * branches into the locked window, the laboratory or the room's entry; a tutorial's tap reaches
 * the last two by way of onTutorPoint. Touch listening is switched off when a press is accepted
 * and comes back through setLocked, onWindowRemoved or a refused laboratory change.
 */
#include "game/view/map/PinPlacementMediator.h"

#include <cmath>

#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/cases/ShowMeHowStepAsset.h"
#include "game/asset/common/gameLocations/GameLocationAsset.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/ScreenSize.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/cases/quest/tasks/IQuestTask.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/location/GameLocation.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/research/Researches.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/RoomRewards.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialBuffs.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfNotHOGRoomOpened.h"
#include "game/notify/NtfQuestTaskRequest.h"
#include "game/notify/NtfResearchCompleted.h"
#include "game/notify/NtfRoomOpenedPowerUps.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfShowMeQuestPanel.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/notify/NtfUpdateMapPins.h"
#include "game/notify/NtfWindowAdded.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/FaderEffector.h"
#include "game/view/map/LocationPinView.h"
#include "game/view/map/PinPlacementView.h"
#include "game/view/map/PinPulse.h"
#include "game/view/windows/room/LockedHogWindowView.h"
#include "platform/core/Log.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Point;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

bool isMinigameMode(const RoomGameModeType& mode) {
    // Modes are compared by address, so this works only with the shared RoomGameModeType
    // instances, not with copies of them.
    return &mode == &RoomGameModeType::MINIGAME_PAIR || &mode == &RoomGameModeType::MINIGAME_HEXAGON;
}

bool isLab(const GameLocation& location) {
    // A location counts as a laboratory when its asset names a character.
    return location.locationAsset() && location.locationAsset()->character().has_value();
}

}  // namespace

// The order of the tests is the priority. An active laboratory whose room also has an anomaly gets
// the laboratory background, and a room that costs keys shows so only when no earlier rule
// applied. The returned name must match that of a child of the view's background panel, since
// refresh picks the child by name.
const char* PinPlacementMediator::backgroundFor(const GameLocation& location) {
    if (!location.active()) return PinPlacementView::BG_SIMPLE;
    const auto room = location.roomProfile();
    if (room && room->gameMode().isMinigame()) return PinPlacementView::BG_MINIGAME;
    if (isLab(location)) return PinPlacementView::BG_LAB;
    if (room && room->gameAnomaly()) return PinPlacementView::BG_ANOMALY;
    const auto level = room ? room->skillLevelAsset() : nullptr;
    if (level && level->keysCount() > 0) return PinPlacementView::BG_SIDE;
    return PinPlacementView::BG_SIMPLE;
}

std::string PinPlacementMediator::locationIcon(const GameLocation& location) {
    if (isMinigameMode(location.gameMode())) return location.gameMode().name();
    // A location called "pier" asks for the item "pier_pin".
    return location.locationName() + "_pin";
}

std::string PinPlacementMediator::modeIcon(const GameLocation& location) {
    if (isLab(location) || !location.active()) return "";
    const auto room = location.roomProfile();
    // Looked at before the mini-game test, so an anomaly shows its icon even on a mini-game that
    // otherwise has none.
    if (room && room->gameAnomaly()) return "mode_" + room->gameAnomaly()->name();
    if (isMinigameMode(location.gameMode()) || !room) return "";
    return "mode_" + room->gameMode().name();
}

bool PinPlacementMediator::isPress(Point from, Point to) {
    // The limit itself still counts: a move of 12 by 16 is exactly 20 and presses, while 15 by 15
    // is about 21.2 and is taken as a drag.
    return std::hypot(to.x - from.x, to.y - from.y) <= PRESS_DISTANCE;
}

void PinPlacementMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _ntfWindowAdded, _ntfWindowRemoved, _ntfUpdateMapPins, _ntfRoomOpenedPowerUps,
            _ntfNotHOGRoomOpened, _ntfQuestTaskRequest, _ntfScrollTo, _ntfShowMeHowHide, _screen, _windows,
            _loop);
    fillIfMapped(in, _health);
    fillIfMapped(in, _friends);
    fillIfMapped(in, _buffs);
    fillIfMapped(in, _socialBuffs);
    fillIfMapped(in, _researches);
    fillIfMapped(in, _ntfResearchCompleted);
    // Kept as a plain pointer without ownership, so the injector has to outlive the calls that
    // look up the tutorials.
    _injector = &in;
}

bool PinPlacementMediator::laboratory() const {
    return _view->location() && isLab(*_view->location());
}

// Goes by the view's name, unlike laboratory(), which asks the location. A craft pin therefore
// follows research without being opened as a laboratory.
bool PinPlacementMediator::researchPin() const {
    const std::string& name = _view->name();
    return name.find("lab") != std::string::npos || name.find("craft") != std::string::npos;
}

void PinPlacementMediator::completed() {
    UIControlMediator::completed();
    const auto& location = _view->location();
    // A pin without a location stays inert: it subscribes to nothing and never listens for
    // touches.
    if (!location) return;
    _room = location->roomProfile();
    _listening.push_back(
        _ntfWindowAdded->add([this](const auto& window, bool first) { onWindowAdded(window, first); }));
    _listening.push_back(
        _ntfWindowRemoved->add([this](const auto& window, bool last) { onWindowRemoved(window, last); }));
    _listening.push_back(_ntfUpdateMapPins->add([this] { refresh(); }));
    // Property changes come in bursts and take the deferred route, while the explicit update
    // signal above refreshes at once.
    _listening.push_back(
        location->propertyChangedSignal().add([this](const auto&...) { scheduleRefresh(); }));
    if (_room)
        _listening.push_back(
            _room->propertyChangedSignal().add([this](const auto&...) { scheduleRefresh(); }));
    _listening.push_back(_ntfScrollTo->add([this](const auto& target) { onScrollTo(target); }));
    _listening.push_back(_ntfShowMeHowHide->add([this] { hideArrow(); }));
    _listening.push_back(_ntfTutorPointerRequest->add(
        [this](const platform::core::Value& ids, const std::string&) { onPointerRequest(ids); }));
    refresh();
    // Touches wait for the screen's load, so a tap cannot start an entry while the map is still
    // being put together.
    _screen->registerOnLoadCallback(_liveness.guard([this] { listenTouches(true); }));
}

void PinPlacementMediator::scheduleRefresh() {
    if (_refreshPending) return;
    _refreshPending = true;
    _loop->callLater(_liveness.guard([this] {
        // Lowered here as well, because refresh returns early without a location or a clip; a flag
        // left up would block later requests.
        _refreshPending = false;
        refresh();
    }));
}

void PinPlacementMediator::refresh() {
    const auto& location = _view->location();
    if (!location || !controlClip()) return;
    _refreshPending = false;
    place();
    clearIcons();
    const std::string background = backgroundFor(*location);
    if (DisplayObjectContainer* panel = _view->bg())
        for (int i = 0; i < panel->numChildren(); ++i) {
            const auto& child = panel->getChildAt(i);
            // Exactly the children with the chosen name show, so the background of an earlier
            // state goes out in the same pass.
            child->setVisible(child->name() == background);
        }
    // The lights are cleared whatever the background, so an anomaly that has ended leaves no
    // purple light behind.
    removeLights();
    if (background == PinPlacementView::BG_ANOMALY) placeLight(PURPLE_LIGHT);
    if (DisplayObjectContainer* icon = _view->imgLoc())
        icon->addChild(std::make_shared<LocationPinView>(locationIcon(*location)));
    const std::string mode = modeIcon(*location);
    if (DisplayObjectContainer* icon = _view->imgMode(); icon && !mode.empty())
        icon->addChild(std::make_shared<LocationPinView>(mode));
    showQuestMark(location->roomProfile().get());
    setLocked(!location->active());
    // Comes last since the lights were removed above: a finished research gets its green light
    // back here.
    if (researchPin()) checkResearch();
}

void PinPlacementMediator::place() {
    standOn(*_view, _view->background(PinPlacementView::BG_SIMPLE), _view->placeClip().get());
}

// With a plain background at x 4, y 0, 60 wide and 80 high, the pivot becomes (34, 80). A marker
// whose bounds in the parent are (100, 200), 20 wide and 10 high, then puts that foot at (110,
// 205). Scaling the pin later leaves the foot in place, because it is the pivot. Without a marker
// or a parent only the pivot changes.
void PinPlacementMediator::standOn(DisplayObject& pin, DisplayObject* simple, DisplayObject* marker) {
    if (simple) {
        pin.setPivotX(simple->x() + simple->width() / 2);
        pin.setPivotY(simple->y() + simple->height());
    }
    DisplayObject* parent = pin.parent();
    if (!marker || !parent) return;
    const platform::display::Rect bounds = marker->getBounds(parent);
    pin.setPosition(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

void PinPlacementMediator::clearIcons() {
    // Icons are disposed of too, as refresh creates new ones each time; without this they would
    // pile up.
    for (DisplayObjectContainer* panel : {_view->imgLoc(), _view->imgMode()})
        if (panel) panel->removeChildren(0, -1, true);
}

void PinPlacementMediator::showQuestMark(const PlayRoomProfile* room) {
    DisplayObject* mark = _view->imgQuest();
    if (!mark || !room) return;
    // The request carries an empty list for listeners to fill during the dispatch, and the result
    // is read straight after. Only the first task matters for the mark.
    auto tasks = std::make_shared<std::vector<std::shared_ptr<IQuestTask>>>();
    _ntfQuestTaskRequest->dispatch(tasks);
    // Without a live task the mark keeps what it showed.
    if (tasks->empty() || !tasks->front() || !tasks->front()->taskAsset()) return;
    const auto& step = tasks->front()->taskAsset()->showMeHowStepAsset();
    // The mark shows when the task's current hint step names this very room; a step without an id
    // hides it.
    mark->setVisible(step && step->id() && *step->id() == room->roomName());
}

// A locked pin keeps its touch listener, since a press on it has to open the locked-room window.
void PinPlacementMediator::setLocked(bool locked) {
    DisplayObject* panel = _view->bg();
    DisplayObject* icon = _view->imgLoc();
    if (locked) {
        // The filter survives repeated refreshes, so the cached drawing is reused. It stays
        // correct because backgroundFor gives a locked location the plain background, which
        // refresh selects before coming here.
        if (!_bgGrey) {
            _bgGrey = std::make_shared<platform::display::ColorMatrixFilter>(GREY_MATRIX);
            // Locked pins do not change: the greyed background is drawn once.
            _bgGrey->cache();
        }
        if (!_iconGrey) _iconGrey = std::make_shared<platform::display::ColorMatrixFilter>(GREY_MATRIX);
        if (panel) panel->setFilter(_bgGrey);
        if (icon) icon->setFilter(_iconGrey);
        return;
    }
    if (panel) panel->setFilter(nullptr);
    if (icon) icon->setFilter(nullptr);
    _bgGrey.reset();
    _iconGrey.reset();
    // Before the load is done the callback registered in completed turns touches on instead.
    if (_screen->loaded()) listenTouches(true);
}

void PinPlacementMediator::listenTouches(bool on) {
    if (!on) {
        _touch = {};
        return;
    }
    // The test makes repeated calls harmless: refresh, the screen's load and a closing window may
    // each ask, and one tap still arrives once.
    if (!_touch.connected())
        _touch = _view->addScopedEventListener<TouchEvent>(TouchEvent::TOUCH,
                                                           [this](TouchEvent& e) { onTouch(e); });
}

void PinPlacementMediator::onTouch(TouchEvent& event) {
    const auto* touch = event.getTouch(_view.get());
    if (!touch) return;
    const Point at{touch->globalX(), touch->globalY()};
    // The start is kept in global coordinates, so a map that moves under the finger does not hide
    // the distance dragged.
    if (touch->phase() == TouchPhase::Began) _touchStart = at;
    if (touch->phase() != TouchPhase::Ended || !isPress(_touchStart, at)) return;
    press();
}

// Each accepted press stops listening before it opens anything, so a quick second tap cannot start
// the same thing twice.
void PinPlacementMediator::press() {
    const auto& location = _view->location();
    if (!location) return;
    if (!location->active()) {
        listenTouches(false);
        // Touches return once the last window has closed, in onWindowRemoved.
        _windows->addWindow(std::make_shared<LockedHogWindowView>(location->roomProfile()));
        return;
    }
    if (laboratory()) {
        listenTouches(false);
        _ntfShowMeQuestPanel->dispatch(false);
        openLaboratory(true);
        return;
    }
    listenTouches(false);
    _ntfShowMeQuestPanel->dispatch(false);
    entryRequest();
}

void PinPlacementMediator::entryRequest() {
    const auto& location = _view->location();
    const auto room = location ? location->roomProfile() : nullptr;
    if (!room) return;
    const int32_t required =
        RoomRewards::energyToSpend(*room, _friends.get(), _buffs.get(), _socialBuffs.get(), false);
    // Too little energy alone does not end the entry. With 10 energy against a cost of 15, the
    // tutorial replaces it only if it is available and still at step 0; otherwise the request
    // below goes out as usual.
    if (_health && _health->health() < required && _injector->hasMapping<TutorialController>()) {
        // Short of energy, a player who never saw the energy tutorial gets it instead.
        const auto tutor = _injector->getInstance<TutorialController>()->getTutor(RECOVERY_TUTOR);
        if (tutor && tutor->steps() == 0) {
            tutor->manualRunStep();
            return;
        }
    }
    platform::core::Value fields = platform::core::Value::object();
    fields.set("location_id", location->locationName());
    // Started and ended back to back: the case records the moment of the press, not a duration.
    Statistics::startCase(StatisticsEvent(PRESSED_CASE, fields));
    Statistics::endCase(PRESSED_CASE);
    _ntfRoomOpenedPowerUps->dispatch(room);
}

// Callers make sure there is a location first, because it is used here without a test.
void PinPlacementMediator::openLaboratory(bool splash) {
    const auto location = _view->location();
    // The location is captured by value, so it stays alive while the splash delays the call.
    auto open = [this, location, splash] {
        _ntfNotHOGRoomOpened->dispatch(location->roomProfile());
        if (_screen->changeLocation(LocationType::LABORATORY, ScreenData(location))) return;
        // Refused (no such screen in this build): the player stays at the pin.
        if (splash) FaderEffector::release();
        listenTouches(true);
    };
    if (!splash) {
        open();
        return;
    }
    platform::core::Value fields = platform::core::Value::object();
    fields.set("location_id", location->locationName());
    Statistics::startCase(StatisticsEvent(PRESSED_CASE, fields));
    Statistics::endCase(PRESSED_CASE);
    // Guarded, since the splash may finish after this mediator has gone.
    FaderEffector::showSplash(_liveness.guard(open));
}

void PinPlacementMediator::placeLight(const std::string& source) {
    DisplayObjectContainer* layer = _view->animationLayer();
    if (!layer) return;
    // One light a pin.
    layer->removeChildren(0, -1, true);
    layer->addChild(std::make_shared<AnimatedWindowView>(source, true));
}

void PinPlacementMediator::removeLights() {
    if (DisplayObjectContainer* layer = _view->animationLayer()) layer->removeChildren(0, -1, true);
}

void PinPlacementMediator::onWindowAdded(const std::shared_ptr<IWindow>&, bool first) {
    if (!first) return;
    // Called without the rest flag here, whereas the other callers set it.
    stopPulse(false);
    removeLights();
}

void PinPlacementMediator::onWindowRemoved(const std::shared_ptr<IWindow>&, bool last) {
    // Windows closing underneath others change nothing; the pin comes back to life only when the
    // last one has gone.
    if (!last || !_view->location()) return;
    // Ends what is left of a pulse and sets the height to its low value first, so whatever starts
    // below begins from a known state.
    stopPulse(true);
    _view->setScaleY(PinPulse::LOW);
    // Brings back the light or the pulse that onWindowAdded took away.
    if (researchPin())
        checkResearch();
    else if (_room && _room->gameAnomaly() && _view->location()->active())
        placeLight(PURPLE_LIGHT);
    // Laboratory and craft pins too accept a press again once the last window has gone.
    listenTouches(true);
}

void PinPlacementMediator::checkResearch() {
    if (!_researches) return;
    // Research is looked up by the view's name, and only the first remaining time is used. No
    // entry leaves the pin as it is.
    const std::vector<double> left = _researches->remainingTimes(_view->name());
    if (left.empty()) return;
    // A negative time means finished: -1 gives the green light, while 0 or 30 leads to the pulse.
    if (left.front() < 0) {
        _researchDone = {};
        stopPulse(true);
        placeLight(GREEN_LIGHT);
        return;
    }
    // Still running, also at exactly no time left: the next completion looks again.
    if (_ntfResearchCompleted)
        _researchDone = _ntfResearchCompleted->addOnce(
            _liveness.guard([this](const std::shared_ptr<ResearchCompleteParams>&) { checkResearch(); }));
    // The old pulse has to go first, as startPulse overwrites _pulse and the juggler would
    // otherwise keep running the old one.
    stopPulse(true);
    startPulse();
}

void PinPlacementMediator::startPulse() {
    platform::display::Juggler* juggler = TweenAnimationUtils::currentJuggler();
    DisplayObjectContainer* panel = _view->bg();
    if (!juggler || !panel) return;
    _pulse = std::make_shared<PinPulse>(_view, panel->sharedSelf());
    juggler->add(_pulse);
}

void PinPlacementMediator::stopPulse(bool rest) {
    if (!_pulse) return;
    _pulse->stop(rest);
    // Taken out of the juggler before the pointer is dropped, because removal goes by that
    // pointer.
    if (platform::display::Juggler* juggler = TweenAnimationUtils::currentJuggler())
        juggler->remove(_pulse.get());
    _pulse.reset();
}

float PinPlacementMediator::uiScale() const {
    const auto& scale = _screenSize ? _screenSize->uiScale() : std::nullopt;
    // Falls back to 1, so sizes stay unscaled when no UI scale is known.
    return scale ? static_cast<float>(scale->scaleX()) : 1.f;
}

void PinPlacementMediator::onPointerRequest(const platform::core::Value& ids) {
    DisplayObjectContainer* panel = _view->bg();
    if (!panel || !ids.isList()) return;
    for (const platform::core::Value& id : ids.asList()) {
        // Entries that are not text are passed over, and the first one matching this pin ends the
        // search.
        if (!id.isText() || id.asText() != _view->tutorId()) continue;
        Point at = panel->localToGlobal(Point{0, 0});
        at.x *= uiScale();
        at.y *= uiScale();
        // Subscribed before the item is shown, so a point sent in response during that dispatch is
        // heard too.
        _tutorPoint = _ntfSendGlobalTutorPoint->add(_liveness.guard(
            [this](const std::shared_ptr<TouchEvent>&, const Point& point) { onTutorPoint(point); }));
        _ntfShowTutorItem->dispatch(panel->sharedSelf(), at, "none");
        return;
    }
}

void PinPlacementMediator::onTutorPoint(const Point& point) {
    const auto tutorials =
        _injector->hasMapping<TutorialController>() ? _injector->getInstance<TutorialController>() : nullptr;
    DisplayObjectContainer* panel = _view->bg();
    const std::string id = _view->tutorId();
    // A point counts only while a tutorial is active and is aiming at this pin.
    if (!tutorials || !panel || !tutorials->isActiveTutor() || !tutorials->isActiveTarget(id)) return;
    const Point origin = panel->localToGlobal(Point{0, 0});
    // The map has no zoom of its own yet: the box is the background's at the UI's scale.
    const float width = panel->width() * uiScale();
    const float height = panel->height() * uiScale();
    if (point.x < origin.x || point.x > origin.x + width || point.y < origin.y || point.y > origin.y + height)
        return;
    // Dropped before anything opens, so one tutorial step cannot start two entries; a point
    // outside the box keeps the subscription waiting.
    _tutorPoint = {};
    _ntfShowMeHowHide->dispatch();
    _ntfConditionTargetCLicked->dispatch(id);
    if (laboratory())
        openLaboratory(false);
    else
        entryRequest();
}

void PinPlacementMediator::onScrollTo(const std::shared_ptr<DisplayObject>& target) {
    // Matched by name because the target is the marker placed in the town, not this pin's own
    // view.
    if (!target || target->name() != _view->name()) return;
    // An arrow already there is shown again rather than doubled.
    if (_arrow) {
        _arrow->setVisible(true);
        return;
    }
    // Sizing waits for the clip's callback, as the position depends on its width and height.
    _arrow = std::make_shared<AnimatedWindowView>(ARROW, true, _liveness.guard([this] { scaleArrow(); }));
    _view->addChild(_arrow);
}

void PinPlacementMediator::scaleArrow() {
    // The arrow may have been hidden before its callback came.
    if (!_arrow) return;
    const float scale = uiScale();
    // Small scales get a larger factor to keep the arrow visible: 0.8 gives 1.4, while 2 gives 3.
    _arrow->setScaleX(scale * (scale < 1 ? 1.75f : 1.5f));
    _arrow->setScaleY(_arrow->scaleX());
    _arrow->setPosition(_arrow->width() * 0.38f, _arrow->height() * 0.1f);
}

void PinPlacementMediator::hideArrow() {
    if (!_arrow) return;
    _arrow->removeFromParent(true);
    _arrow.reset();
}

void PinPlacementMediator::destroy() {
    // The signals are cut first, so nothing can refresh the pin while it is being taken apart.
    _listening.clear();
    _researchDone = {};
    _tutorPoint = {};
    // Also removes the pulse from the juggler, which would otherwise go on animating the view.
    stopPulse(true);
    _touch = {};
    hideArrow();
    _bgGrey.reset();
    _iconGrey.reset();
    _room.reset();
    // The base goes last, after the steps above have finished with the view.
    UIControlMediator::destroy();
}

}  // namespace game
