/*
 * Plays the show for a completed collection: the item pictures fly to the reward while it shrinks,
 * then the reward falls into its panel, pickups appear and the completion window opens. A Show
 * object holds the state and moves from step to step through tween callbacks and timers, all on
 * the shared juggler. Slots may leave the screen meanwhile, so each step checks them again and
 * falls back to a timer or skips the picture. Completion is thus reached even when no picture can
 * be animated, as long as the juggler keeps running.
 */
#include "game/command/collections/AnimateCollectionCollect.h"

#include <algorithm>
#include <string>

#include "game/asset/common/AssetItemWithCount.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfAnimateCollectComplete.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/windows/collections/CollectionCompletedWindowView.h"
#include "game/view/windows/collections/CollectionItemView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game {

namespace {

using platform::display::Tween;

// A slot whose picture is still on its card.
bool alive(const std::shared_ptr<CollectionItemView>& slot) {
    // Checks both links, since the slot can be detached from its window and the picture from its
    // slot. Callbacks ask again because either may change during a delay.
    return slot && slot->parent() && slot->item() && slot->item()->parent();
}

// One run of the show; its tweens and timers hold it until the last has run.
class Show : public std::enable_shared_from_this<Show> {
public:
    // Takes its dependencies by value, so a running show does not need the command that started
    // it.
    Show(std::shared_ptr<CollectionAsset> collection, std::shared_ptr<CollectionItemView> reward,
         std::vector<std::shared_ptr<CollectionItemView>> items, std::shared_ptr<ItemsController> inventory,
         std::shared_ptr<WindowsList> windows, std::shared_ptr<NtfGenerateDropItem> drops,
         std::shared_ptr<NtfAnimateCollectComplete> complete)
        : _collection(std::move(collection)),
          _reward(std::move(reward)),
          _slots(std::move(items)),
          _inventory(std::move(inventory)),
          _windows(std::move(windows)),
          _drops(std::move(drops)),
          _complete(std::move(complete)) {}

    // Must run on an object already owned by a shared_ptr, because the steps call
    // shared_from_this(). Exactly one path leads to drop(): directly when there are no slots,
    // otherwise through slot 0.
    void start() {
        // Position and size are recorded before any tween changes them: fly() aims at the stage
        // position, and drop() restores the picture from the rest.
        if (alive(_reward)) {
            const auto& picture = _reward->item();
            _rewardOnStage = picture->localToGlobal({0, 0});
            _startX = picture->x();
            _startY = picture->y();
            _startWidth = picture->width();
            _startHeight = picture->height();
        }
        for (size_t p = 0; p < _slots.size(); ++p) fly(p);
        shrinkReward();
        // Without items the drop follows at once.
        if (_slots.empty()) drop();
    }

private:
    void play(const std::shared_ptr<Tween>& tween) { TweenAnimationUtils::juggler().add(tween); }
    void later(double seconds, std::function<void()> call) {
        TweenAnimationUtils::juggler().delayCall(std::move(call), seconds);
    }

    // Sends one picture towards the reward along an arc. Horizontal and vertical movement are
    // separate tweens on the same picture, with the same delay and the same total time.
    void fly(size_t position) {
        const auto& slot = _slots[position];
        const double p = static_cast<double>(position);
        // Each later picture starts later and flies for a shorter time; the 0.05 second floor
        // keeps a long list from reaching zero or a negative duration.
        const double time = std::max(
            AnimateCollectionCollect::ANIMATE_TIME - AnimateCollectionCollect::STEP_SHORTER * p, 0.05);
        const double delay = AnimateCollectionCollect::STEP_DELAY * p;
        const auto self = shared_from_this();
        if (!alive(slot)) {
            // Slot 0 triggers the drop, so if its picture is gone a timer of the same length takes
            // its place; otherwise the show would stop here.
            if (position == 0) later(delay + time, [self] { self->drop(); });
            return;
        }
        const auto picture = slot->item();
        // Measured on the stage because the pictures have different parents, then added to the
        // local x: with the reward at 500, the picture at 200 and a local x of 10, the target is
        // 310.
        const float distance = _rewardOnStage.x - picture->localToGlobal({0, 0}).x;
        const auto across = std::make_shared<Tween>(picture, time);
        across->setDelay(delay);
        across->animate("x", picture->x() + distance);
        // The picture is hidden on arrival if it still exists, but the drop follows either way.
        across->setOnComplete([self, slot, position] {
            if (alive(slot)) slot->item()->setVisible(false);
            if (position == 0) self->drop();
        });
        const auto up = std::make_shared<Tween>(picture, time / 2);
        up->setDelay(delay);
        up->animate("y", AnimateCollectionCollect::ARC_HEIGHT);
        const auto down = std::make_shared<Tween>(picture, time / 2);
        down->animate("y", 0);
        // The descent is chained to the climb and starts when that ends, so only the climb is
        // handed to the juggler below.
        up->setNextTween(down);
        play(across);
        play(up);
    }

    // Moves the reward picture inwards while halving it: one of 90 by 60 goes to x 30, y 20 at
    // half scale.
    void shrinkReward() {
        if (!alive(_reward)) return;
        const auto shrink =
            std::make_shared<Tween>(_reward->item(), AnimateCollectionCollect::ANIMATE_TIME / 2,
                                    platform::display::Transitions::EASE_IN);
        shrink->setDelay(AnimateCollectionCollect::SHRINK_DELAY);
        shrink->animate("x", _startWidth / 3);
        shrink->animate("y", _startHeight / 3);
        shrink->animate("scaleX", 0.5);
        shrink->animate("scaleY", 0.5);
        // Kept so that drop() can stop it before its time is up.
        _shrink = shrink;
        play(shrink);
    }

    // Puts the reward back at full size above its place and lets it fall in, with an extra
    // animation if the panel has a child for it.
    void drop() {
        const auto self = shared_from_this();
        if (!alive(_reward)) {
            // Waits as long as the fall and its pause would take, so the pickups come at the usual
            // moment.
            later(AnimateCollectionCollect::DROP_TIME + AnimateCollectionCollect::FINISH_DELAY,
                  [self] { self->finish(); });
            return;
        }
        const auto& panel = _reward->panelContainer();
        if (auto* area = dynamic_cast<platform::display::DisplayObjectContainer*>(
                panel->getChildByName(AnimateCollectionCollect::ANIMATION_PANEL))) {
            // Taken in the area's own coordinates and before the holder is added, so the holder
            // cannot affect the size it is given.
            const auto bounds = area->getBounds(area);
            // Sized once its animation is in.
            const auto handle = std::make_shared<std::weak_ptr<AnimatedWindowView>>();
            // The callback is needed before the holder exists, so it reaches it through the handle
            // filled in afterwards. The reference is weak because a strong one would make the
            // holder own itself.
            const auto holder = std::make_shared<AnimatedWindowView>(
                AnimateCollectionCollect::DROP_ANIMATION, true, [handle, bounds] {
                    if (const auto shown = handle->lock()) {
                        shown->setWidth(bounds.width);
                        shown->setHeight(bounds.height);
                    }
                });
            *handle = holder;
            holder->setTouchable(false);
            area->addChild(holder);
        }
        // The shrink may still be running when the first item arrives.
        if (_shrink) TweenAnimationUtils::juggler().remove(_shrink.get());
        const auto& picture = _reward->item();
        picture->setScaleX(1);
        picture->setScaleY(1);
        picture->setX(_startX);
        picture->setY(_startY - AnimateCollectionCollect::DROP_HEIGHT);
        // Measured before the mask joins the panel. The mask covers a panel-sized area and clips
        // the picture while it is still above it.
        const auto bounds = panel->getBounds(panel.get());
        const auto mask = std::make_shared<platform::display::Quad>(bounds.width, bounds.height);
        panel->addChild(mask);
        picture->setMask(mask);
        const auto fall = std::make_shared<Tween>(picture, AnimateCollectionCollect::DROP_TIME,
                                                  platform::display::Transitions::EASE_OUT_IN);
        fall->animate("y", _startY);
        fall->setOnComplete(
            [self] { self->later(AnimateCollectionCollect::FINISH_DELAY, [self] { self->finish(); }); });
        play(fall);
    }

    // An id without an inventory asset gives an empty picture name instead of a null access.
    std::string picture(const std::string& id) const {
        const auto asset = _inventory->getItemAsset(id);
        return asset ? asset->imgSource() : "";
    }

    // Sends one pickup for the collection, one for each reward, then cash and experience: two
    // rewards make five in all.
    void finish() {
        const std::string id = _collection->id().value_or("");
        _drops->dispatch(picture(id), 1, AnimateCollectionCollect::PICKUP_LIFE);
        for (const auto& reward : _collection->reward())
            _drops->dispatch(picture(reward->id().value_or("")), 1, AnimateCollectionCollect::PICKUP_LIFE);
        _drops->dispatch("cash", 1, AnimateCollectionCollect::PICKUP_LIFE);
        _drops->dispatch("exp", 1, AnimateCollectionCollect::PICKUP_LIFE);
        const auto self = shared_from_this();
        // The window is added before completion is announced, so listeners run with it already in
        // the list. The id is copied into the callback.
        later(AnimateCollectionCollect::WINDOW_DELAY, [self, id] {
            self->_windows->addWindow(std::make_shared<CollectionCompletedWindowView>(id));
            self->_complete->dispatch(id);
        });
    }

    std::shared_ptr<CollectionAsset> _collection;
    std::shared_ptr<CollectionItemView> _reward;
    std::vector<std::shared_ptr<CollectionItemView>> _slots;
    std::shared_ptr<ItemsController> _inventory;
    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<NtfGenerateDropItem> _drops;
    std::shared_ptr<NtfAnimateCollectComplete> _complete;
    std::shared_ptr<Tween> _shrink;
    // This and the measurements below stay zero when the reward was not on its card at the start.
    platform::display::Point _rewardOnStage;
    float _startX = 0, _startY = 0, _startWidth = 0, _startHeight = 0;
};

}  // namespace

void AnimateCollectionCollect::inject(platform::mvc::Injector& in) {
    in.fill(_items, _windows, _drops, _complete);
}

void AnimateCollectionCollect::execute(const std::shared_ptr<CollectionAsset>& collection,
                                       const std::shared_ptr<CollectionItemView>& reward,
                                       const std::vector<std::shared_ptr<CollectionItemView>>& items) {
    // Stops before anything is built: the show reads the collection's id and needs the juggler for
    // every delay. No pickups, window or completion notice follow in that case.
    if (!collection || !TweenAnimationUtils::hasJuggler()) return;
    // The temporary pointer ends with this statement; from then on the callbacks' captured copies
    // keep the show alive.
    std::make_shared<Show>(collection, reward, items, _items, _windows, _drops, _complete)->start();
}

}  // namespace game
