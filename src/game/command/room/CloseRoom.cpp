/*
 * Takes down the play's objects first, then the anomaly, and only then starts the transition whose
 * callback changes the location to the map. endPlay() is static and works on the injector alone,
 * so it can also run without a CloseRoom object.
 */
#include "game/command/room/CloseRoom.h"

#include "game/model/inventory/PlayRoomInfoCollection.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/RoomController.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/view/FaderEffector.h"
#include "game/view/room/anomaly/Anomaly.h"

namespace game {

void CloseRoom::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_currentScreen, _openedRoom);
    if (in.hasMapping<Anomaly>()) in.fill(_anomaly);
}

void CloseRoom::endPlay(platform::mvc::Injector& in) {
    if (in.hasMapping<RoomController>()) {
        in.getInstance<RoomController>()->remove();
        in.unmap<RoomController>();
    }
    if (in.hasMapping<PlayRoomInfoCollection>()) {
        // The reference is taken before the mapping goes, so that remove() still has an object to
        // run on.
        const auto collection = in.getInstance<PlayRoomInfoCollection>();
        in.unmap<PlayRoomInfoCollection>();
        collection->remove();
    }
}

void CloseRoom::execute() {
    endPlay(*_injector);
    if (_anomaly) _anomaly->removeAnomaly();
    // Captures the screen itself and not `this`, so the callback does not depend on the command
    // still existing.
    const auto toMap = [screen = _currentScreen] { screen->changeLocation(LocationType::MAP); };
    if (_currentScreen->getIntermediateScreens().empty())
        FaderEffector::showSplash(toMap);
    else
        FaderEffector::fadeIn(toMap);
}

}  // namespace game
