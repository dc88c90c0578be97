#include "game/application/CaseConfig.h"

#include "game/application/provider/LocationResolverProvider.h"
#include "game/command/cases/LocationHandleCaseSectionStatusChanged.h"
#include "game/command/interviews/InterviewHandleCaseSectionStatusChanged.h"
#include "game/command/interviews/InterviewHandleCaseSectionStatusReset.h"
#include "game/model/cases/resolver/IStatusChangedResolver.h"
#include "game/view/controlMenu/navigation/NavigationPanelMediator.h"
#include "game/view/controlMenu/navigation/NavigationPanelView.h"

namespace game {

void CaseConfig::configure() {
    Notifications::mapSingletons(*_injector);
    AwaitingCommands::mapSingletons(*_injector);
    _commandMap->map<NtfCaseCompleted, InterviewHandleCaseSectionStatusReset>();
    _commandMap->map<NtfCaseSectionStatusChanged, InterviewHandleCaseSectionStatusChanged>();
    _commandMap->map<NtfCaseSectionStatusChanged, LocationHandleCaseSectionStatusChanged>();
    // Asked for only by commands, at dispatch time.
    _injector->map<IStatusChangedResolver>(LocationHandleCaseSectionStatusChanged::RESOLVER)
        .toProvider(std::make_shared<LocationResolverProvider>());
    _mediatorMap->map<NavigationPanelView>().toMediator<NavigationPanelMediator>();
}

}  // namespace game
