#include "game/view/screen/BaseScreen.h"

#include "game/utils/trigger/Suspended.h"
#include "platform/display/Event.h"

namespace game {

using platform::display::Event;

BaseScreen::BaseScreen(std::shared_ptr<ScreenQueueItem> item) : _item(std::move(item)) {}

void BaseScreen::dispathScreenReady() {
    // The handle of this moment: if the item waits afresh later, that wait is not ours.
    const std::shared_ptr<Suspended> suspender = _item->suspender();
    if (!suspender) return;
    if (stage()) {
        suspender->release();
        return;
    }
    addEventListenerOnce(Event::ADDED_TO_STAGE, [suspender](Event&) { suspender->release(); });
}

void BaseScreen::resizeScreen(int width, int height, const ScreenScale& uiScale) {
    _width = width;
    _height = height;
    _uiScale = uiScale;
    layout();
}

void BaseScreen::disposeScreen() {
    removeFromParent();
    dispose();
}

}  // namespace game
