/*
 * Takes a clip's place in its parent: the sprite gets the clip's name and child index, and the
 * clip becomes its descendant, under a pixel mask when one is given. create() calls wrap() only
 * after construction, because sharedSelf() needs an object already owned by a shared pointer.
 */
#include "game/asset/uiElements/CompositionSprite.h"

#include "platform/core/Error.h"
#include "platform/display/PixelMaskContainer.h"

namespace game {

CompositionSprite::CompositionSprite(std::shared_ptr<platform::display::DisplayObject> clip,
                                     std::shared_ptr<platform::display::DisplayObject> mask)
    : _originalClip(std::move(clip)), _mask(std::move(mask)) {}

std::shared_ptr<CompositionSprite> CompositionSprite::create(
    std::shared_ptr<platform::display::DisplayObject> clip,
    std::shared_ptr<platform::display::DisplayObject> mask) {
    auto sprite = std::make_shared<CompositionSprite>(std::move(clip), std::move(mask));
    sprite->wrap();
    return sprite;
}

void CompositionSprite::wrap() {
    auto* parent = _originalClip->parent();
    if (!parent)
        throw platform::core::Error("CompositionSprite: the clip \"" + _originalClip->name() +
                                    "\" has no parent");
    setName(_originalClip->name());
    const int index = parent->getChildIndex(_originalClip.get());
    if (_mask) {
        _mask->setVisible(false);
        isMasked = true;
        setPivotX(_mask->pivotX());
        setPivotY(_mask->pivotY());
        setPosition(_mask->x(), _mask->y());
        _maskContainer = std::make_shared<platform::display::PixelMaskContainer>();
        addChild(_maskContainer);
        _mask->setPosition(pivotX(), pivotY());
        _maskContainer->setPixelMask(_mask);
        parent->addChildAt(sharedSelf(), index);
        // The sprite must already be in the parent here, so that the clip and the mask container
        // share an ancestor and the clip's box can be expressed in the container's space.
        const auto bounds = _originalClip->getBounds(_maskContainer.get());
        _originalClip->setVisible(true);
        _originalClip->setPivotX(0);
        _originalClip->setPivotY(0);
        _originalClip->setPosition(bounds.x, bounds.y);
        _maskContainer->addChild(_originalClip);
    } else {
        // A clip at (30, 40) becomes a sprite at (30, 40) with the clip at (0, 0), so it stays
        // where it was.
        setPosition(_originalClip->x(), _originalClip->y());
        parent->addChildAt(sharedSelf(), index);
        _originalClip->setPosition(0, 0);
        addChild(_originalClip);
    }
}

}  // namespace game
