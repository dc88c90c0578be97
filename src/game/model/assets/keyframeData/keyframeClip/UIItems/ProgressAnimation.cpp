/*
 * Moves a progress bar to a target value, either at once or through a linear tween handed to the
 * shared juggler, with the member's own address choosing the way.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/ProgressAnimation.h"

#include <cmath>

#include "game/utils/TweenAnimationUtils.h"
#include "platform/controls/ProgressBar.h"
#include "platform/display/Juggler.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game::keyframeData {

std::shared_ptr<platform::display::Tween> ProgressAnimation::apply(
    const std::shared_ptr<platform::controls::ProgressBar>& progressBar, double targetProgress) const {
    auto& juggler = TweenAnimationUtils::juggler();
    if (this == &NO_ANIMATION) {
        // Tweens go first, as one still running would overwrite the value set here on a later
        // frame.
        juggler.removeTweens(progressBar);
        progressBar->setValue(static_cast<float>(targetProgress));
        return nullptr;
    }
    const double distance = std::abs(progressBar->value() - targetProgress);
    // From 0.2 to 0.4, CONST_TIME takes 0.5 seconds and the speed rule 0.2 / 0.1 * 0.1 = 0.2
    // seconds.
    const double duration = this == &CONST_TIME ? CONST_TIME_DURATION : distance / STEP * STEP_TIME;
    auto tween = std::make_shared<platform::display::Tween>(progressBar, duration,
                                                            platform::display::Transitions::LINEAR);
    tween->animate("value", targetProgress);
    juggler.add(tween);
    return tween;
}

}  // namespace game::keyframeData
