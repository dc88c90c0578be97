#pragma once

#include <memory>
#include <utility>

#include "game/view/screen/BaseScreen.h"

namespace game {

class EffectRemoveLayer;
class IRoomViewNew;

// The screen of the play room (location "play_room"): its content is the room's view
// port, set once by its mediator.
class RoomScreenView final : public BaseScreen {
public:
    explicit RoomScreenView(std::shared_ptr<ScreenQueueItem> item);

    // Keeps the view port and adds it as the screen's content.
    void setRoomClip(std::shared_ptr<IRoomViewNew> roomClip);
    // None until set.
    const std::shared_ptr<IRoomViewNew>& roomClip() const { return _roomClip; }
    // The same view port as a display object.
    const std::shared_ptr<platform::display::DisplayObject>& substrate() const { return _substrate; }

    // The found-item effect layer its mediator puts above the room and under the panels;
    // none until then.
    void setEffectRemoveLayer(std::shared_ptr<EffectRemoveLayer> layer) {
        _effectRemoveLayer = std::move(layer);
    }
    const std::shared_ptr<EffectRemoveLayer>& effectRemoveLayer() const { return _effectRemoveLayer; }

    void disposeScreen() override;

private:
    std::shared_ptr<IRoomViewNew> _roomClip;
    std::shared_ptr<platform::display::DisplayObject> _substrate;
    std::shared_ptr<EffectRemoveLayer> _effectRemoveLayer;
};

}  // namespace game
