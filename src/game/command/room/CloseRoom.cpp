#include "game/command/room/CloseRoom.h"

#include "game/model/inventory/PlayRoomInfoCollection.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/RoomController.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/view/FaderEffector.h"
#include "platform/core/Log.h"

namespace game {

void CloseRoom::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_currentScreen, _openedRoom);
}

void CloseRoom::endPlay(platform::mvc::Injector& in) {
    if (in.hasMapping<RoomController>()) {
        in.getInstance<RoomController>()->remove();
        in.unmap<RoomController>();
    }
    if (in.hasMapping<PlayRoomInfoCollection>()) {
        const auto collection = in.getInstance<PlayRoomInfoCollection>();
        in.unmap<PlayRoomInfoCollection>();
        collection->remove();
    }
}

void CloseRoom::execute() {
    endPlay(*_injector);
    const auto& info = _openedRoom->info();
    if (info && info->anomaly())
        platform::core::Log::info("room: no anomaly service; the anomaly " + info->anomaly()->name() +
                                  " has nothing to remove");
    const auto toMap = [screen = _currentScreen] { screen->changeLocation(LocationType::MAP); };
    if (_currentScreen->getIntermediateScreens().empty())
        FaderEffector::showSplash(toMap);
    else
        FaderEffector::fadeIn(toMap);
}

}  // namespace game
