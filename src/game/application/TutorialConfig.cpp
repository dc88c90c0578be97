/*
 * Registers the tutorial controller, two commands and three mediators, and exposes the effects
 * layer under a second type when that layer is available. The layer has to be mapped before this
 * runs, because its presence is checked once, here.
 */
#include "game/application/TutorialConfig.h"

#include "game/command/tutorial/ShowTutorialOnInterview.h"
#include "game/command/tutorial/ShowTutorialStep.h"
#include "game/model/tutorials/ITutorialLayer.h"
#include "game/model/tutorials/TutorialControllerImpl.h"
#include "game/view/EffectsLayer.h"
#include "game/view/targetRequest/DisplayTargetRequestMediator.h"
#include "game/view/targetRequest/IDisplayTargetRequestHandler.h"
#include "game/view/tutorial/ITutorialStepView.h"
#include "game/view/tutorial/StackItemsMediator.h"
#include "game/view/tutorial/StackStepView.h"
#include "platform/mvc/MediatorMap.h"

namespace game {

void TutorialConfig::configure() {
    Notifications::mapSingletons(*_injector);
    // Clients ask for TutorialController and share one TutorialControllerImpl, so they don't
    // depend on the implementing class.
    _injector->map<TutorialController>().toSingleton<TutorialControllerImpl>();
    // The instance is fetched now, not at the first request for ITutorialLayer, and both types
    // then lead to the same object. Without an EffectsLayer mapping, ITutorialLayer gets none
    // here. The static cast relies on EffectsLayer deriving from ITutorialLayer.
    if (_injector->hasMapping<EffectsLayer>())
        _injector->map<ITutorialLayer>().toValue(
            std::static_pointer_cast<ITutorialLayer>(_injector->getInstance<EffectsLayer>()));
    // The end of an interview and a ready step reach different commands: the first may lead to a
    // tutorial, the second shows a step.
    _commandMap->map<NtfInterviewEnd, ShowTutorialOnInterview>();
    _commandMap->map<NtfTutorialStepReady, ShowTutorialStep>();
    // This mapping and the next are keyed by interface, so they are meant for views of differing
    // classes that implement it.
    _mediatorMap->map<IDisplayTargetRequestHandler>().toMediator<DisplayTargetRequestMediator>();
    _mediatorMap->map<IStackItemsView>().toMediator<StackItemsMediator>();
    _mediatorMap->map<DialogStepView>().toMediator<DialogStepMediator>();
}

}  // namespace game
