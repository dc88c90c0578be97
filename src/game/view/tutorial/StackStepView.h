#pragma once

#include <memory>

#include "game/view/EffectsLayer.h"
#include "game/view/tutorial/ITutorialStepView.h"
#include "platform/display/Sprite.h"

namespace platform::render {
class Painter;
}

namespace game {

class SpotFilter;

// The step view of the item and ui highlights, named "tutor_step". Its spot covers the
// whole viewport and is never seen (opacity 0): it gives the view a hit area over
// everything, so that the effects layer, while it takes touches, takes every touch.
// The arrows, hints and zoom lessons of the step are drawn above the spot.
class StackStepView final : public platform::display::Sprite,
                            public IStackItemsView,
                            public EffectsLayer::StepView {
public:
    static constexpr const char* NAME = "tutor_step";
    static constexpr uint32_t SPOT_COLOR = 0xFFF8CA;
    static constexpr double SPOT_SPREAD = 0.8;

    explicit StackStepView(std::shared_ptr<TutorialStepImpl> step);

    const std::shared_ptr<TutorialStepImpl>& tutorialStep() const override { return _step; }
    // The spot over a viewport of that size (radius a sixth of its width), drawn with
    // multiply blending at opacity 0, beneath every other child.
    void addSpot(platform::render::Painter& painter, unsigned width, unsigned height);
    const std::shared_ptr<SpotFilter>& spot() const { return _spot; }

private:
    std::shared_ptr<TutorialStepImpl> _step;
    std::shared_ptr<SpotFilter> _spot;
};

// The step view of the dialog highlight: nothing to show, it completes its step shortly
// after the dialog.
class DialogStepView final : public platform::display::Sprite, public ITutorialStepView {
public:
    explicit DialogStepView(std::shared_ptr<TutorialStepImpl> step);
    const std::shared_ptr<TutorialStepImpl>& tutorialStep() const override { return _step; }

private:
    std::shared_ptr<TutorialStepImpl> _step;
};

}  // namespace game
