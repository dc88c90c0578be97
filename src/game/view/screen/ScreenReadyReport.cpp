/*
 * Waits until the queue shows the screen's item, then releases the fader and reports readiness
 * from its callback; _reported lets this happen once, whichever path in report() notices the item
 * first.
 */
#include "game/view/screen/ScreenReadyReport.h"

#include "game/model/screens/CurrentScreen.h"
#include "game/view/FaderEffector.h"
#include "game/view/screen/BaseScreen.h"

namespace game {

void ScreenReadyReport::report(BaseScreen& screen, const std::shared_ptr<CurrentScreen>& currentScreen,
                               const std::function<void()>& then) {
    const ScreenQueue::Item item = screen.item();
    // Subscribes before the release below, which may make the item active at once.
    _shown = currentScreen->showScreen().add(
        [this, item, currentScreen, then](const ScreenQueue::Item& shownItem) {
            if (shownItem == item) shown(currentScreen, then);
        });
    screen.dispathScreenReady();
    // Covers an item that is already active and brings no further signal.
    if (currentScreen->queue().active() == item) shown(currentScreen, then);
}

void ScreenReadyReport::shown(const std::shared_ptr<CurrentScreen>& currentScreen,
                              const std::function<void()>& then) {
    if (_reported) return;
    _reported = true;
    _shown.reset();
    FaderEffector::release(_life.guard([currentScreen, then] {
        currentScreen->dispatchScreenReady();
        if (then) then();
    }));
}

void ScreenReadyReport::cancel() {
    _shown.reset();
    // Renewing the guard drops a fader callback that is still pending.
    _life.renew();
}

}  // namespace game
