#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace platform::display {
class PixelMaskContainer;
}

namespace game {

// Wraps a clip in place: the sprite takes the clip's place among its parent's children
// and its position, and holds the clip at (0, 0); with a mask, the clip is shown only
// through the mask, inside a pixel-mask container. The clip must have a parent.
class CompositionSprite : public platform::display::Sprite {
public:
    // Makes the sprite and puts it in the clip's place.
    static std::shared_ptr<CompositionSprite> create(
        std::shared_ptr<platform::display::DisplayObject> clip,
        std::shared_ptr<platform::display::DisplayObject> mask = nullptr);
    CompositionSprite(std::shared_ptr<platform::display::DisplayObject> clip,
                      std::shared_ptr<platform::display::DisplayObject> mask);

    const std::shared_ptr<platform::display::DisplayObject>& originalClip() const { return _originalClip; }
    const std::shared_ptr<platform::display::PixelMaskContainer>& maskContainer() const {
        return _maskContainer;
    }
    bool isMasked = false;

protected:
    // Puts the sprite in the clip's place; a subclass's own maker calls it once made.
    void wrap();

private:
    std::shared_ptr<platform::display::DisplayObject> _originalClip;
    std::shared_ptr<platform::display::DisplayObject> _mask;
    std::shared_ptr<platform::display::PixelMaskContainer> _maskContainer;
};

}  // namespace game
