#include "game/application/RoomConfig.h"

#include "game/model/room/OpenedRoom.h"
#include "game/model/room/roomMode/RoomModeFactories.h"
#include "game/view/windows/listBox/PowerUPItemRendererMediator.h"
#include "game/view/windows/listBox/PowerUPItemRendererView.h"

namespace game {

void RoomConfig::configure() {
    Notifications::mapSingletons(*_injector);
    AwaitingCommands::mapSingletons(*_injector);
    _mediatorMap->map<PowerUPItemRendererView>().toMediator<PowerUPItemRendererMediator>();
    _injector->map<OpenedRoom>().asSingleton();
    _injector->map<RoomModeFactories>().asSingleton();
}

}  // namespace game
