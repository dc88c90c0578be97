#include "game/application/TutorialConfig.h"

#include "game/command/tutorial/ShowTutorialOnInterview.h"

namespace game {

void TutorialConfig::configure() {
    Notifications::mapSingletons(*_injector);
    AwaitingCommands::mapSingletons(*_injector);
    _commandMap->map<NtfInterviewEnd, ShowTutorialOnInterview>();
}

}  // namespace game
