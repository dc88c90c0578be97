#include "game/application/RoomConfig.h"

#include "game/view/windows/listBox/PowerUPItemRendererMediator.h"
#include "game/view/windows/listBox/PowerUPItemRendererView.h"

namespace game {

void RoomConfig::configure() {
    Notifications::mapSingletons(*_injector);
    AwaitingCommands::mapSingletons(*_injector);
    _mediatorMap->map<PowerUPItemRendererView>().toMediator<PowerUPItemRendererMediator>();
}

}  // namespace game
