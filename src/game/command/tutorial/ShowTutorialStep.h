#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace platform::runtime {
class EventLoop;
}

namespace game {

class EffectsLayer;
class TutorialStep;
class TutorialStepImpl;

// Shows a step that has been announced ready on the effects layer: after the step's
// exposition, its character dialog when it opens with one, then its highlight. The layer
// takes the touches as one group while the dialog shows, and while the highlight shows
// exactly when the step locks the screen and waits for a click ("action", "click_screen").
// A step that has left action meanwhile (completed, removed or deactivated) shows nothing.
class ShowTutorialStep {
public:
    void inject(platform::mvc::Injector& in);
    void execute(const std::shared_ptr<TutorialStep>& step);

    // Adds the view of the step's highlight kind to the layer.
    static void showHighlight(EffectsLayer& layer, const std::shared_ptr<TutorialStepImpl>& step);

private:
    static void show(const std::weak_ptr<EffectsLayer>& layer, const std::weak_ptr<TutorialStepImpl>& step);

    std::shared_ptr<EffectsLayer> _layer;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
};

}  // namespace game
