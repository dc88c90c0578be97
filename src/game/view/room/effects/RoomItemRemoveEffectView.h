#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace game {

class PlayRoomItemInfo;
class RoomItemView;

// A found item on its way to the search list: the item's picture, lifted out of the room
// with a white glow, in a sprite centred on the item that takes no touches. Adds itself
// to the layer it is given; its mediator animates it.
class RoomItemRemoveEffectView : public platform::display::Sprite {
public:
    // Makes the effect and adds it to the layer.
    static std::shared_ptr<RoomItemRemoveEffectView> create(
        platform::display::DisplayObjectContainer& layer, const std::shared_ptr<RoomItemView>& itemView,
        std::shared_ptr<platform::display::DisplayObject> renderField);

    static constexpr uint32_t GLOW_COLOR = 0xFFFFFF;
    static constexpr float GLOW_BLUR = 10;
    static constexpr float GLOW_QUALITY = 0.8f;

    // The renderer is the search list's entry the item flies to, or none.
    RoomItemRemoveEffectView(platform::display::DisplayObjectContainer& layer,
                             const std::shared_ptr<RoomItemView>& itemView,
                             std::shared_ptr<platform::display::DisplayObject> renderField);

    const std::shared_ptr<platform::display::DisplayObject>& itemClip() const { return _itemClip; }
    const std::shared_ptr<PlayRoomItemInfo>& itemInfo() const { return _itemInfo; }
    const std::shared_ptr<platform::display::DisplayObject>& renderField() const { return _renderField; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::DisplayObject> _itemClip;
    std::shared_ptr<PlayRoomItemInfo> _itemInfo;
    std::shared_ptr<platform::display::DisplayObject> _renderField;
};

}  // namespace game
