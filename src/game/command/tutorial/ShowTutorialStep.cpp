/*
 * Shows a tutorial step in up to three stages: an optional delay, an optional dialog, then the
 * highlight view. Between stages only weak pointers are held, so a pending timer or dialog
 * callback keeps neither the layer nor the step alive, and the step is checked to be still in
 * action before each stage that follows a wait. The stages are static and do not need the command
 * object itself.
 */
#include "game/command/tutorial/ShowTutorialStep.h"

#include "game/asset/common/tutorials/HighliteAsset.h"
#include "game/asset/common/tutorials/TutorialStepAsset.h"
#include "game/model/tutorials/ConditionAction.h"
#include "game/model/tutorials/ConditionBase.h"
#include "game/model/tutorials/HighLightType.h"
#include "game/model/tutorials/TutorialDialogs.h"
#include "game/model/tutorials/TutorialStepImpl.h"
#include "game/view/EffectsLayer.h"
#include "game/view/tutorial/StackStepView.h"
#include "platform/runtime/EventLoop.h"

namespace game {

void ShowTutorialStep::inject(platform::mvc::Injector& in) {
    in.fill(_layer, _loop);
}

void ShowTutorialStep::execute(const std::shared_ptr<TutorialStep>& step) {
    const auto concrete = std::dynamic_pointer_cast<TutorialStepImpl>(step);
    // A null step and one of another implementation both end here with nothing scheduled.
    if (!concrete) return;
    const std::weak_ptr<EffectsLayer> layer = _layer;
    const std::weak_ptr<TutorialStepImpl> weakStep = concrete;
    if (concrete->exposition() > 0)
        _loop->setTimeout([layer, weakStep] { show(layer, weakStep); }, concrete->exposition());
    else
        show(layer, weakStep);
}

void ShowTutorialStep::show(const std::weak_ptr<EffectsLayer>& weakLayer,
                            const std::weak_ptr<TutorialStepImpl>& weakStep) {
    const auto layer = weakLayer.lock();
    const auto step = weakStep.lock();
    if (!layer || !step || !step->stepInAction()) return;
    const auto& asset = *step->tutorialStepAsset();
    if (!TutorialDialogs::opensWithDialog(asset)) {
        showHighlight(*layer, step);
        return;
    }
    layer->openDialog(TutorialDialogs::lines(asset), step->condition()->conditionId(), [weakLayer, weakStep] {
        const auto shownOn = weakLayer.lock();
        const auto shown = weakStep.lock();
        if (shownOn && shown && shown->stepInAction()) showHighlight(*shownOn, shown);
    });
}

void ShowTutorialStep::showHighlight(EffectsLayer& layer, const std::shared_ptr<TutorialStepImpl>& step) {
    const auto& highlight = step->condition()->highlightAsset();
    std::shared_ptr<platform::display::DisplayObject> view;
    // Types are compared by address, so only the HighLightType::DIALOG object itself counts; a
    // missing highlight falls to the stack view.
    if (highlight && &highlight->type() == &HighLightType::DIALOG)
        view = std::make_shared<DialogStepView>(step);
    else
        view = std::make_shared<StackStepView>(step);
    const bool action = dynamic_cast<const ConditionAction*>(step->condition().get()) != nullptr;
    const bool takesTouches = step->lockScreen() && action;
    // Written on every call, false included, because the layer may still carry the touch flags of
    // the dialog or of an earlier step.
    layer.setTouchable(takesTouches);
    layer.setTouchGroup(takesTouches);
    layer.addChild(view);
}

}  // namespace game
