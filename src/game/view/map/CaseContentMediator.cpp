/*
 * Builds the town map when its two packs have loaded, then scrolls, zooms and pauses it as signals
 * ask. build sets the clips, the zoom and the location markers in a fixed order, while the opening
 * zoom waits for the separate signal that all snetchens are loaded. Scroll requests pass through
 * scrollTo, which holds back animated ones during building. The signal handlers capture a plain
 * this, so destroy must drop their connections.
 */
#include "game/view/map/CaseContentMediator.h"

#include <algorithm>

#include "game/asset/common/gameLocations/TownAsset.h"
#include "game/asset/common/gameLocations/TownAssetStorage.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/assets/keyframeData/KeyframeLibrary.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/location/GameLocation.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfAllSnetchensLoaded.h"
#include "game/notify/NtfLocationReadyToOpen.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/notify/NtfWindowAdded.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/view/FaderEffector.h"
#include "game/view/map/CaseContentView.h"
#include "game/view/map/SnetchenView.h"
#include "game/view/utils/MapPinchZoom.h"
#include "game/view/windows/location/LocationUnlockedView.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Log.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

// The smallest zoom at which the town still covers the visible area in both directions. For a 1000
// by 800 screen and a 2000 by 1000 town the ratios are 0.5 and 0.8; 0.8 wins, as 0.5 would leave
// the town only 500 high. A town without size gives 1 and avoids a division by zero.
double CaseContentMediator::minZoom(double visibleWidth, double visibleHeight, double townWidth,
                                    double townHeight) {
    if (townWidth <= 0 || townHeight <= 0) return 1;
    return std::max(visibleWidth / townWidth, visibleHeight / townHeight);
}

// The kinds match anywhere in the name, not just at its start, so lab_1 and old_lab_1 both count.
// onLocationReadyToOpen skips the window and the scroll for such locations.
bool CaseContentMediator::opensQuietly(const std::string& locationName) {
    for (const char* kind : {"lab_", "craft_", "minigame_"})
        if (locationName.find(kind) != std::string::npos) return true;
    return false;
}

void CaseContentMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _assets, _currentScreen, _windowsList, _screenSize);
    in.fill(_ntfAllSnetchensLoaded, _ntfLocationReadyToOpen, _ntfScrollTo, _ntfShowMeHowHide,
            _ntfTutorialStepRequest, _ntfWindowAdded, _ntfWindowRemoved);
    // A plain pointer that placeLocations uses later, so the injector has to outlive the building
    // of the map.
    _injector = &in;
}

void CaseContentMediator::initialize() {
    _touch =
        _view->addScopedEventListener<TouchEvent>(TouchEvent::TOUCH, [this](TouchEvent& e) { onTouch(e); });
    _listening.push_back(_ntfLocationReadyToOpen->add(
        [this](const std::shared_ptr<GameLocation>& location) { onLocationReadyToOpen(location); }));
    _listening.push_back(
        _ntfScrollTo->add([this](const std::shared_ptr<DisplayObject>& target) { scrollTo(target, true); }));
    _listening.push_back(
        _ntfWindowAdded->add([this](const auto& window, bool first) { onWindowAdded(window, first); }));
    _listening.push_back(
        _ntfWindowRemoved->add([this](const auto& window, bool last) { onWindowRemoved(window, last); }));
    _snetchensLoaded = _ntfAllSnetchensLoaded->addOnce([this] { openingZoom(); });
    _registered = true;
    // Registration comes last, so the listeners are in place whenever the packs arrive.
    // shared_from_this requires that a shared_ptr already owns this mediator.
    _assets->registerRefer(shared_from_this());
}

// Gives null, with a log line, for a missing entry, an item of another type, a pack without a
// library or a movie that cannot be created. The exception stops here, so build goes on with
// whatever did load.
std::shared_ptr<platform::anim::TimelineMovie> CaseContentMediator::townMovie(const Items& dictionary,
                                                                              const std::string& alias,
                                                                              const std::string& movie) {
    const auto found = dictionary.find(alias);
    const auto pack = found == dictionary.end()
                          ? nullptr
                          : std::dynamic_pointer_cast<KeyframeZipResourceItem>(found->second);
    if (!pack || !pack->library()) {
        platform::core::Log::error("map: the town pack " + alias + " did not load");
        return nullptr;
    }
    try {
        return pack->library()->createMovie(movie);
    } catch (const std::exception& e) {
        platform::core::Log::error("map: no " + movie + " in " + alias + ": " + e.what());
        return nullptr;
    }
}

void CaseContentMediator::resourceList(std::vector<ResourceParam>& list) {
    townResources(*_currentScreen, list);
}

// Adds both town packs or neither: if either address is missing, the list stays as it was. The
// aliases are the keys that build later uses to find the packs.
void CaseContentMediator::townResources(const CurrentScreen& screen, std::vector<ResourceParam>& list) {
    const auto& towns = screen.townAsset();
    const auto town = towns ? towns->firstTown() : nullptr;
    if (!town || !town->src() || !town->animationSrc()) {
        platform::core::Log::error("map: the common project file names no town");
        return;
    }
    list.emplace_back(*town->src(), ResourceType::KEYFRAME_ZIP, std::string(TOWN_ALIAS));
    list.emplace_back(*town->animationSrc(), ResourceType::KEYFRAME_ZIP, std::string(ANIMATION_ALIAS), true);
}

void CaseContentMediator::resourcesComplete(const Items& dictionary) {
    build(dictionary);
}

void CaseContentMediator::build(const Items& dictionary) {
    const auto town = townMovie(dictionary, TOWN_ALIAS, TOWN_MOVIE);
    const auto animation = townMovie(dictionary, ANIMATION_ALIAS, ANIMATION_MOVIE);
    _ntfTutorialStepRequest->dispatch();
    _view->setTownClip(town);
    _view->setTownAnimation(animation);
    // Without a background there is no size to work out a zoom from, so _pinchZoom stays null.
    // scrollTo then ignores its calls, and openingZoom takes its other branch.
    if (const auto& background = _view->background()) {
        const double zoom = minZoom(_screenSize->currentScreenWidth(), _screenSize->currentScreenHeight(),
                                    background->width(), background->height());
        _pinchZoom = std::make_shared<MapPinchZoom>(_view, zoom, MAX_ZOOM, START_ZOOM);
    }
    // While this is up, an animated scroll asked for by a contentReady listener is kept for later,
    // so the jump to the opening place below does not override it.
    _building = true;
    placeLocations();
    _view->contentReady().dispatch(_view.get());
    // Not animated, so it passes the _building test and jumps at once. A location with an active
    // quest goes before the fallback.
    scrollTo(_openingTarget ? _openingTarget : _fallbackTarget, false);
    _building = false;
    // Has to follow the lowering of _building, or scrollTo would only put the target aside again.
    // The exchange empties the field before the scroll starts.
    if (const auto deferred = std::exchange(_deferredScroll, nullptr)) scrollTo(deferred, true);
    // The callback holds the screen through its own pointer and does not capture this mediator.
    const std::shared_ptr<CurrentScreen> screen = _currentScreen;
    // Set before the exchange points come: without any they are in at once.
    _view->setCallBack([screen] { screen->dispatchScreenReady(); });
    _view->setTownSnetchen(std::make_shared<SnetchenView>());
}

void CaseContentMediator::placeLocations() {
    // The case profile is optional; without one the map has no markers and no opening target.
    const auto caseProfile =
        _injector->hasMapping<CaseProfile>() ? _injector->getInstance<CaseProfile>() : nullptr;
    if (!caseProfile) return;
    for (const auto& location : caseProfile->locations()) {
        const auto marker = _view->addLocation(location);
        // A marker of an earlier map is gone with it.
        location->setPlaceClip(marker);
        // The last match wins. With locations A and C on active quests and B without one, the map
        // opens at C, and B is only the fallback.
        if (location->activeQuest())
            _openingTarget = marker;
        else
            _fallbackTarget = marker;
        const auto room = location->roomProfile();
        if (room && room->isCloseRoom()) room->mapCenter();
    }
}

void CaseContentMediator::openingZoom() {
    // Drops the one-time connection before the map is uncovered and the zoom begins.
    _snetchensLoaded.reset();
    FaderEffector::release();
    if (_pinchZoom) {
        _pinchZoom->animateZoom();
        return;
    }
    // No town to zoom: the map is as ready as it gets.
    if (const auto& callBack = _view->callBack()) callBack();
}

void CaseContentMediator::scrollTo(const std::shared_ptr<DisplayObject>& target, bool animated) {
    // A request without a target, a zoom or a stage is dropped, not kept for later.
    if (!target || !_pinchZoom || !_view->stage()) return;
    if (animated && _building) {
        // Only the latest request survives; an earlier deferred target is replaced.
        _deferredScroll = target;
        return;
    }
    _pinchZoom->updateToLocalPosition(platform::display::Point{target->x(), target->y()}, animated);
}

void CaseContentMediator::onLocationReadyToOpen(const std::shared_ptr<GameLocation>& location) {
    if (!location || opensQuietly(location->locationName())) return;
    _windowsList->addWindow(std::make_shared<LocationUnlockedView>(location));
    // scrollTo ignores a null marker, so the window opens whether or not the location has a place
    // on the map.
    scrollTo(_view->getLocationPlace(*location), true);
}

void CaseContentMediator::onTouch(TouchEvent& event) {
    // Only the beginning of a touch counts, so dragging the map does not dispatch again with each
    // move.
    if (event.getTouch(_view.get(), TouchPhase::Began)) _ntfShowMeHowHide->dispatch();
}

void CaseContentMediator::onWindowAdded(const std::shared_ptr<IWindow>&, bool first) {
    // The town's animation stops with the first window and starts again when the last one goes.
    // Three stacked windows thus cause one stop and one start.
    if (first) _view->stopAnimation();
}

void CaseContentMediator::onWindowRemoved(const std::shared_ptr<IWindow>&, bool last) {
    if (last) _view->startAnimation();
}

void CaseContentMediator::destroy() {
    // Cleared first, so that the screen-ready callback can no longer be reached through the view.
    _view->setCallBack(nullptr);
    // The flag makes this harmless without a prior initialize and on a second call, since
    // removeRefer then is not called.
    if (_registered) _assets->removeRefer(shared_from_this());
    _registered = false;
    _listening.clear();
    _snetchensLoaded.reset();
    _touch = {};
    if (_pinchZoom) _pinchZoom->dispose();
    _pinchZoom.reset();
    _openingTarget.reset();
    _fallbackTarget.reset();
    _deferredScroll.reset();
}

}  // namespace game
