/*
 * Turns a touch into a click effect named "missclick" at the touch's global coordinates; a null
 * touch dispatches nothing.
 */
#include "game/command/room/ResetCombo.h"

#include "game/notify/NtfAddClickEffect.h"
#include "platform/display/Touch.h"
#include "platform/mvc/Injector.h"

namespace game {

void ResetCombo::inject(platform::mvc::Injector& in) {
    in.fill(_ntfAddClickEffect);
}

void ResetCombo::execute(const std::shared_ptr<platform::display::Touch>& touch) {
    if (!touch) return;
    _ntfAddClickEffect->dispatch(platform::display::Point{touch->globalX(), touch->globalY()}, "missclick");
}

}  // namespace game
