/*
 * Takes the pop-up through its life on the shared juggler: rise and growth together, a stay, a
 * slide down and its own removal. startEntrance() sets the course, and leave() ends it with
 * dispose(). Tweens and delayed calls are kept in _tweens and _calls, so that dispose() can
 * withdraw those still pending.
 */
#include "game/view/windows/collections/CollectionProgressView.h"

#include <cmath>

#include "game/utils/TweenAnimationUtils.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game {

using platform::display::Juggler;
using platform::display::Transitions;
using platform::display::Tween;

CollectionProgressView::CollectionProgressView(std::shared_ptr<CollectionAsset> collectionAsset,
                                               std::shared_ptr<InventoryItemAsset> newItem)
    : UIControlView(SOURCE, LIBRARY_ITEM, false, false),
      _collectionAsset(std::move(collectionAsset)),
      _newItem(std::move(newItem)) {
    setVisible(false);
}

float CollectionProgressView::fitScale(const platform::display::Rect& viewPort) {
    if (viewPort.width <= 0 || viewPort.height <= 0) return 1;
    const double ratio = std::floor(static_cast<double>(viewPort.width) / viewPort.height * 100 + 0.5) / 100;
    // Dividing a whole number by 100 gives the same double as the literal, so exact comparison
    // works. 1920x1080 rounds to 1.78 and yields 1920 / 3 / 689, about 0.93; 2400x1080 rounds to
    // 2.22 and yields 2400 / 4 / 689, about 0.87.
    const bool standard = ratio == 1.78 || ratio == 1.33;
    return viewPort.width / (standard ? 3.0f : 4.0f) / PANEL_WIDTH;
}

void CollectionProgressView::startEntrance(const platform::display::Rect& viewPort,
                                           std::function<void()> onEntered) {
    if (_disposed) return;
    _viewPort = viewPort;
    _scale = fitScale(viewPort);
    setScale(START_SCALE);
    setX(viewPort.x);
    setY(viewPort.y + viewPort.height);

    const auto rise = std::make_shared<Tween>(sharedSelf(), ENTRANCE_SECONDS, Transitions::EASE_IN_OUT_BACK);
    // Ends two scaled panel heights above the bottom edge: on 1920x1080 at 1080 - 394 * 0.929,
    // about 714. It is a tween of its own because its easing differs from that of the growth.
    rise->animate("y", viewPort.y + viewPort.height - PANEL_HEIGHT * 2 * _scale);
    play(rise);

    const auto grow = std::make_shared<Tween>(sharedSelf(), ENTRANCE_SECONDS, Transitions::LINEAR);
    grow->animate("x", viewPort.x + (viewPort.width - PANEL_WIDTH * _scale) / 2);
    grow->scaleTo(_scale);
    grow->setOnComplete([this, onEntered = std::move(onEntered)] {
        if (onEntered) later(CALLBACK_DELAY_SECONDS, onEntered);
    });
    play(grow);

    setVisible(true);
    // Counted from the start, not from the end of the entrance: the callback comes at about 0.8 s,
    // the slide begins at 3 s and the removal follows at about 3.4 s.
    later(STAY_SECONDS, [this] { leave(); });
}

void CollectionProgressView::leave() {
    const auto down = std::make_shared<Tween>(sharedSelf(), LEAVE_SECONDS, Transitions::EASE_IN);
    down->animate("y", _viewPort.y + _viewPort.height + PANEL_HEIGHT * _scale);
    down->setOnComplete([this] {
        // Leaving the parent may release the last other owner; this reference keeps the view alive
        // until dispose() has returned.
        const auto keep = sharedSelf();
        removeFromParent();
        dispose();
    });
    play(down);
}

void CollectionProgressView::play(const std::shared_ptr<Tween>& tween) {
    _tweens.push_back(tween);
    TweenAnimationUtils::juggler().add(tween);
}

// The juggler outlives a pop-up that goes with its display list: the call holds it weakly.
void CollectionProgressView::later(double seconds, std::function<void()> call) {
    std::weak_ptr<platform::display::DisplayObject> self = sharedSelf();
    _calls.push_back(TweenAnimationUtils::juggler().delayCall(
        [self, call = std::move(call)] {
            if (self.lock()) call();
        },
        seconds));
}

void CollectionProgressView::dispose() {
    // leave() disposes the view itself, so a further call by an owner must do nothing.
    if (_disposed) return;
    _disposed = true;
    if (TweenAnimationUtils::hasJuggler()) {
        Juggler& juggler = TweenAnimationUtils::juggler();
        for (const auto& tween : _tweens) juggler.remove(tween.get());
        for (const auto& call : _calls) juggler.remove(call.get());
    }
    _tweens.clear();
    _calls.clear();
    UIControlView::dispose();
}

}  // namespace game
