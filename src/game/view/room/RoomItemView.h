#pragma once

#include <memory>

#include "game/asset/uiElements/CompositionSprite.h"
#include "game/view/room/IRoomItemView.h"

namespace platform::display {
class GlowFilter;
class IAnimatable;
}  // namespace platform::display

namespace game {

class PlayRoomItemInfo;

// One findable item in the room picture: its clip from "origin" wrapped in place,
// shown through its pixel mask when it has one. The clip's "tapzone" is the tap area,
// drawn fully transparent; "item" and "shadow" are the still picture, replaced by the
// "animation" movie while it plays; "invisible" stays hidden while the item is in the
// room. A clip without a tap zone is tapped on its own pictures, as they are drawn.
class RoomItemView : public CompositionSprite, public IRoomItemView {
public:
    static constexpr uint32_t SELECT_COLOR = 0x00FFFF;
    static constexpr float SELECT_BLUR = 10;
    static constexpr double SELECT_SECONDS = 1;

    // Makes the view and puts it in the clip's place; the clip must have a parent.
    static std::shared_ptr<RoomItemView> create(
        std::shared_ptr<PlayRoomItemInfo> item,
        std::shared_ptr<platform::display::DisplayObjectContainer> clip,
        std::shared_ptr<platform::display::DisplayObject> mask = nullptr);
    RoomItemView(std::shared_ptr<PlayRoomItemInfo> item,
                 std::shared_ptr<platform::display::DisplayObjectContainer> clip,
                 std::shared_ptr<platform::display::DisplayObject> mask);
    ~RoomItemView() override;

    // The pair selection's glow, pulsing on the game's juggler until removed.
    void addSelectEffect();
    void removeSelectEffect();
    bool hasSelectEffect() const;
    // While the item is visible: the movie plays in place of the still picture.
    void animate();
    void stopAnimate();

    const std::shared_ptr<PlayRoomItemInfo>& itemInfo() const { return _itemInfo; }
    // The clip's "tapzone", or the view itself.
    platform::display::DisplayObject* touchClip();
    bool hasTapZone() const { return _tapZone != nullptr; }
    platform::display::DisplayObject* itemLayer() const override;
    platform::display::DisplayObject* animationLayer() const { return _animationLayer.get(); }
    const std::shared_ptr<platform::display::DisplayObject>& originalClip() const override {
        return CompositionSprite::originalClip();
    }
    const std::shared_ptr<platform::display::GlowFilter>& glow() const { return _glow; }
    bool isDisposed() const { return _disposed; }

    void dispose() override;

private:
    void build();
    void keepMaskedPicture();

    std::shared_ptr<PlayRoomItemInfo> _itemInfo;
    std::shared_ptr<platform::display::DisplayObjectContainer> _clip;
    std::shared_ptr<platform::display::GlowFilter> _glow;
    platform::display::DisplayObject* _tapZone = nullptr;
    std::shared_ptr<platform::display::DisplayObject> _animationLayer;
    bool _disposed = false;
};

}  // namespace game
