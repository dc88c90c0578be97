/*
 * Maps the interview's resolver, scene and two views, and starts nothing itself. The resolver
 * serves a command that CaseConfig maps, so both configurations have to be applied before the
 * first section status change is dispatched.
 */
#include "game/application/InterviewConfig.h"

#include "game/application/provider/InterviewResolverProvider.h"
#include "game/command/interviews/InterviewHandleCaseSectionStatusChanged.h"
#include "game/model/cases/resolver/IStatusChangedResolver.h"
#include "game/model/interviews/InterviewScene.h"
#include "game/view/laboratory/interview/InterviewMediator.h"
#include "game/view/laboratory/interview/InterviewScreenMediator.h"
#include "game/view/laboratory/interview/InterviewScreenView.h"
#include "game/view/laboratory/interview/InterviewView.h"

namespace game {

void InterviewConfig::configure() {
    // Asked for only by commands, at dispatch time, so it may come after the case's commands.
    _injector->map<IStatusChangedResolver>(InterviewHandleCaseSectionStatusChanged::RESOLVER)
        .toProvider(std::make_shared<InterviewResolverProvider>());
    // Mapped to its own type and not as a singleton, so each request builds a new scene and
    // nothing carries over from the previous interview.
    _injector->map<InterviewScene>().toType<InterviewScene>();
    _mediatorMap->map<InterviewScreenView>().toMediator<InterviewScreenMediator>();
    _mediatorMap->map<InterviewView>().toMediator<InterviewMediator>();
}

}  // namespace game
