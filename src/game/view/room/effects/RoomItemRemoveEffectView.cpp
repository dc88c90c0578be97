/*
 * Lifts the item's own clip out of the room view and reparents it into a glowing sprite, without
 * copying it. The constructor measures the item in the layer's coordinates, moves the sprite to
 * its centre and offsets the clip to match. `create` then adds the finished sprite to the layer.
 */
#include "game/view/room/effects/RoomItemRemoveEffectView.h"

#include "game/view/room/RoomItemView.h"
#include "platform/display/GlowFilter.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Rect;

RoomItemRemoveEffectView::RoomItemRemoveEffectView(DisplayObjectContainer& layer,
                                                   const std::shared_ptr<RoomItemView>& itemView,
                                                   std::shared_ptr<DisplayObject> renderField)
    : _itemClip(itemView->originalClip()),
      _itemInfo(itemView->itemInfo()),
      _renderField(std::move(renderField)) {
    setTouchable(false);
    setName("item_remove_effect");
    auto* clip = dynamic_cast<DisplayObjectContainer*>(_itemClip.get());
    DisplayObject* picture = clip ? clip->getChildByName("item") : nullptr;
    // Both bounds are taken while the clip is still in the room and before its parts are switched,
    // since either change could alter them. The centre comes from the "item" child when there is
    // one, otherwise from the whole item view.
    const Rect itemBounds = (picture ? picture : itemView.get())->getBounds(&layer);
    const Rect viewBounds = itemView->getBounds(&layer);
    setFilter(std::make_shared<platform::display::GlowFilter>(GLOW_COLOR, 1, GLOW_BLUR, GLOW_QUALITY));
    if (clip) {
        if (DisplayObject* invisible = clip->getChildByName("invisible")) invisible->setVisible(true);
        if (DisplayObject* shadow = clip->getChildByName("shadow")) shadow->setVisible(false);
    }
    setX(itemBounds.x + itemBounds.width / 2);
    setY(itemBounds.y + itemBounds.height / 2);
    if (_itemClip) {
        // The picture keeps its place on screen: the sprite's origin is the item's centre,
        // so that the bounce grows about it.
        if (_itemClip->parent()) _itemClip->parent()->removeChild(_itemClip.get());
        // Leaving the old parent loses that parent's scaling, so the size measured in the layer is
        // set again.
        _itemClip->setWidth(viewBounds.width);
        _itemClip->setHeight(viewBounds.height);
        // If the item starts at 100 and is 40 wide, the sprite's x is 120. A view starting at 90
        // then puts the clip at -30, which is 90 in the layer again.
        _itemClip->setX(viewBounds.x - x());
        _itemClip->setY(viewBounds.y - y());
        addChild(_itemClip);
    }
}

std::shared_ptr<RoomItemRemoveEffectView> RoomItemRemoveEffectView::create(
    DisplayObjectContainer& layer, const std::shared_ptr<RoomItemView>& itemView,
    std::shared_ptr<DisplayObject> renderField) {
    auto view = std::make_shared<RoomItemRemoveEffectView>(layer, itemView, std::move(renderField));
    layer.addChild(view);
    return view;
}

// The accessors return null after this, so the item info has to be read before disposing.
void RoomItemRemoveEffectView::dispose() {
    _itemClip.reset();
    _renderField.reset();
    _itemInfo.reset();
    Sprite::dispose();
}

}  // namespace game
