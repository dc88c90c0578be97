/*
 * Builds the step views; the stack view gets its spot separately, once a painter and viewport size
 * are known.
 */
#include "game/view/tutorial/StackStepView.h"

#include "game/view/utils/SpotFilter.h"
#include "platform/render/Painter.h"

namespace game {

StackStepView::StackStepView(std::shared_ptr<TutorialStepImpl> step) : _step(std::move(step)) {
    setName(NAME);
}

void StackStepView::addSpot(platform::render::Painter& painter, unsigned width, unsigned height) {
    // Later calls keep the first spot and its size. Dividing by 6.0 keeps the fraction: 800 gives
    // about 133.3.
    if (_spot) return;
    _spot = std::make_shared<SpotFilter>(painter, width, height, width / 6.0, false, SPOT_COLOR, SPOT_SPREAD);
    _spot->setBlendMode(platform::render::BlendMode::Multiply);
    _spot->setAlpha(0);
    _spot->update(width / 2.0f, height / 2.0f);
    addChildAt(_spot, 0);
}

DialogStepView::DialogStepView(std::shared_ptr<TutorialStepImpl> step) : _step(std::move(step)) {
    setName("tutor_dialog_step");
}

}  // namespace game
