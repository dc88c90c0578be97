/*
 * Shows one dropped item at a time and funnels the tap, the timeout, a replacement and destruction
 * through `close`. Callbacks handed out are wrapped by `_life`, which `close` renews so that those
 * of an earlier item no longer act.
 */
#include "game/view/room/effects/RoomTaskPickup.h"

#include <utility>

#include "game/view/EffectsLayer.h"
#include "game/view/minigames/MinigameAnimateItem.h"
#include "platform/runtime/EventLoop.h"

namespace game {

RoomTaskPickup::RoomTaskPickup(platform::mvc::Injector& in, std::shared_ptr<EffectsLayer> layer,
                               std::shared_ptr<platform::runtime::EventLoop> loop,
                               std::function<void()> onClosed)
    : _injector(in), _layer(std::move(layer)), _loop(std::move(loop)), _onClosed(std::move(onClosed)) {}

RoomTaskPickup::~RoomTaskPickup() {
    // Cleared first so that destruction removes the item without notifying the owner.
    _onClosed = nullptr;
    close();
}

void RoomTaskPickup::show(const std::string& imageSrc) {
    // Replacing an item that is still up also runs `_onClosed` for it.
    close();
    _item = std::make_shared<MinigameAnimateItem>(imageSrc, _life.guard([this] { close(); }));
    _layer->addChild(_item);
    _item->inject(_injector);
    _layer->setTouchable(true);
    _timer = _loop->setTimeout(_life.guard([this] {
        // The timeout has fired, so `close` must not cancel its handle.
        _timer = 0;
        close();
    }),
                               LIFE_MS);
}

void RoomTaskPickup::close() {
    if (!_item) return;
    if (_timer) _loop->cancel(std::exchange(_timer, 0));
    // The item's own collect callback may be what runs this: nothing of it is called after.
    _life.renew();
    // Emptying `_item` first makes a nested `close` return at once, and `shown()` is already false
    // when `_onClosed` runs.
    const auto item = std::exchange(_item, nullptr);
    _layer->setTouchable(false);
    item->removeFromParent();
    item->dispose();
    if (_onClosed) _onClosed();
}

}  // namespace game
