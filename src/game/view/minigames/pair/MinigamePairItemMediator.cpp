/*
 * Readies a box for play and turns taps on it into a notification that carries the view. Injection
 * has to come before initialize, which reads the view, prepares its clip and starts listening;
 * destroy ends the listening before it disposes the view.
 */
#include "game/view/minigames/pair/MinigamePairItemMediator.h"

#include "game/notify/NtfMinigamePairItemClicked.h"
#include "game/view/minigames/pair/MinigamePairItemView.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/Injector.h"

namespace game {

namespace pd = platform::display;

void MinigamePairItemMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _ntfClicked);
}

void MinigamePairItemMediator::initialize() {
    if (const auto& clip = _view->clip()) {
        clip->setFrameRate(FRAME_RATE);
        clip->setLoop(false);
        clip->playSequence("closed");
        // The cast gives null when the child found is no Image, and the picture step is then
        // skipped.
        auto* container =
            dynamic_cast<pd::Image*>(clip->getChildByName(MinigamePairItemView::IMAGE_CONTAINER, 0));
        if (container && _view->image() && _view->image()->texture()) {
            // The size is read before the texture changes and written back afterwards, so a
            // picture of other dimensions still fills the same area: an 80 by 60 container stays
            // 80 by 60.
            const float width = container->width();
            const float height = container->height();
            container->setTexture(_view->image()->texture());
            container->setPivotX(0);
            container->setPivotY(0);
            container->setWidth(width);
            container->setHeight(height);
        }
    }
    _touch = _view->addScopedEventListener(pd::TouchEvent::TOUCH, [this](pd::Event& event) {
        const auto& touches = static_cast<pd::TouchEvent&>(event).getTouches(_view.get());
        if (touches.size() != 1) return;
        const pd::Touch* touch = touches.front();
        if (touch->phase() != pd::TouchPhase::Began || touch->tapCount() > 1) return;
        _ntfClicked->dispatch(_view);
    });
}

void MinigamePairItemMediator::destroy() {
    // The listener's lambda holds a raw this, so it is dropped before the view goes.
    _touch = {};
    _view->dispose();
}

}  // namespace game
