#include "game/application/TutorialConfig.h"

#include "game/command/tutorial/ShowTutorialOnInterview.h"
#include "game/view/targetRequest/DisplayTargetRequestMediator.h"
#include "game/view/targetRequest/IDisplayTargetRequestHandler.h"
#include "platform/mvc/MediatorMap.h"

namespace game {

void TutorialConfig::configure() {
    Notifications::mapSingletons(*_injector);
    AwaitingCommands::mapSingletons(*_injector);
    _commandMap->map<NtfInterviewEnd, ShowTutorialOnInterview>();
    _mediatorMap->map<IDisplayTargetRequestHandler>().toMediator<DisplayTargetRequestMediator>();
}

}  // namespace game
