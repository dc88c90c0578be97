#include "game/application/ShowMeHowConfig.h"

namespace game {

void ShowMeHowConfig::configure() {
    Notifications::mapSingletons(*_injector);
    AwaitingCommands::mapSingletons(*_injector);
}

}  // namespace game
