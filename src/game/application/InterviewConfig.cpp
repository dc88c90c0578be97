#include "game/application/InterviewConfig.h"

#include "game/application/provider/InterviewResolverProvider.h"
#include "game/command/interviews/InterviewHandleCaseSectionStatusChanged.h"
#include "game/model/cases/resolver/IStatusChangedResolver.h"
#include "game/model/interviews/InterviewScene.h"
#include "game/view/laboratory/InterviewPassOverMediator.h"
#include "game/view/laboratory/InterviewPassOverScreen.h"

namespace game {

void InterviewConfig::configure() {
    // Asked for only by commands, at dispatch time, so it may come after the case's commands.
    _injector->map<IStatusChangedResolver>(InterviewHandleCaseSectionStatusChanged::RESOLVER)
        .toProvider(std::make_shared<InterviewResolverProvider>());
    _injector->map<InterviewScene>().toType<InterviewScene>();
    _mediatorMap->map<InterviewPassOverScreen>().toMediator<InterviewPassOverMediator>();
}

}  // namespace game
