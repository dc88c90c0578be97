/*
 * Fills a friend's map in two stages: initialize subscribes to the notifications and registers
 * with the assets, then resourcesComplete hands the loaded town to the view, places the pins, sets
 * up the pinch zoom and runs the view's callback. A change of friend repeats the pin step alone.
 * inject has to come first, since the later steps use the members it fills, and destroy undoes the
 * registration and the subscriptions.
 */
#include "game/view/map/FriendMapContentMediator.h"

#include <algorithm>

#include "game/model/ScreenSize.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/location/GameLocation.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/social/FriendsController.h"
#include "game/notify/NtfCurrentFriendChange.h"
#include "game/notify/NtfWindowAdded.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/view/map/CaseContentMediator.h"
#include "game/view/map/FriendMapContentView.h"
#include "game/view/utils/MapPinchZoom.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Value.h"

namespace game {

using platform::core::Value;

std::vector<std::string> FriendMapContentMediator::friendLocationNames(const Value& friendData) {
    std::vector<std::string> names;
    const Value& records = friendData.get("location");
    if (!records.isList()) return names;
    for (const Value& record : records.asList()) {
        const std::string key = record.get("@pk").toText();
        const size_t colon = key.find(':');
        // Only the first colon splits: "7:park" gives "park" and "7:park:2" gives "park:2".
        names.push_back(colon == std::string::npos ? key : key.substr(colon + 1));
    }
    return names;
}

void FriendMapContentMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _assets, _currentScreen, _screenSize, _ntfCurrentFriendChange, _ntfWindowAdded,
            _ntfWindowRemoved);
    _injector = &in;
}

void FriendMapContentMediator::initialize() {
    _listening.push_back(_ntfCurrentFriendChange->add([this](const std::string& id) { onFriendChange(id); }));
    // Only a window flagged first stops the animation and only one flagged last restarts it, so
    // windows opened or closed in between leave it alone.
    _listening.push_back(_ntfWindowAdded->add([this](const std::shared_ptr<IWindow>&, bool first) {
        if (first) _view->stopAnimation();
    }));
    _listening.push_back(_ntfWindowRemoved->add([this](const std::shared_ptr<IWindow>&, bool last) {
        if (last) _view->startAnimation();
    }));
    _registered = true;
    // shared_from_this needs a shared_ptr that already owns the mediator, so this can't move into
    // a constructor.
    _assets->registerRefer(shared_from_this());
}

void FriendMapContentMediator::resourceList(std::vector<ResourceParam>& list) {
    CaseContentMediator::townResources(*_currentScreen, list);
}

void FriendMapContentMediator::resourcesComplete(const Items& dictionary) {
    _view->setTownClip(CaseContentMediator::townMovie(dictionary, CaseContentMediator::TOWN_ALIAS,
                                                      CaseContentMediator::TOWN_MOVIE));
    _view->setTownAnimation(CaseContentMediator::townMovie(dictionary, CaseContentMediator::ANIMATION_ALIAS,
                                                           CaseContentMediator::ANIMATION_MOVIE));
    placeLocations();
    _view->contentReady().dispatch(_view.get());
    // Without a background there is no size to derive the least zoom from, so no pinch zoom is
    // made; the callback below still runs.
    if (const auto& background = _view->background()) {
        const double zoom = CaseContentMediator::minZoom(_screenSize->currentScreenWidth(),
                                                         _screenSize->currentScreenHeight(),
                                                         background->width(), background->height());
        _pinchZoom = std::make_shared<MapPinchZoom>(_view, zoom, MAX_ZOOM, START_ZOOM);
    }
    if (const auto& callBack = _view->callBack()) callBack();
}

void FriendMapContentMediator::placeLocations() {
    // With either mapping absent the town shows without pins.
    if (!_injector->hasMapping<CaseProfile>() || !_injector->hasMapping<FriendsController>()) return;
    const auto names =
        friendLocationNames(_injector->getInstance<FriendsController>()->getFriendData(_view->friendId()));
    for (const auto& location : _injector->getInstance<CaseProfile>()->locations()) {
        if (std::find(names.begin(), names.end(), location->locationName()) == names.end()) continue;
        // When addLocation gives no marker, the location keeps the place clip it had.
        if (const auto marker = _view->addLocation(location)) location->setPlaceClip(marker);
    }
}

void FriendMapContentMediator::onFriendChange(const std::string& friendId) {
    if (friendId == _view->friendId()) return;
    // The id changes first because placeLocations looks up the friend's data by it. The old pins
    // go before the new ones come, since removeLocations takes out every friend pin it finds.
    _view->setFriendId(friendId);
    _view->removeLocations();
    placeLocations();
}

void FriendMapContentMediator::destroy() {
    // The flag makes a second destroy, or one without initialize, skip the removal.
    if (_registered) _assets->removeRefer(shared_from_this());
    _registered = false;
    _listening.clear();
    if (_pinchZoom) _pinchZoom->dispose();
    _pinchZoom.reset();
}

}  // namespace game
