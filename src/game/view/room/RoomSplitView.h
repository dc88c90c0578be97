#pragma once

#include <memory>
#include <string>

#include "game/view/room/IRoomViewNew.h"
#include "game/view/screen/content/ScreenContent.h"

namespace game {

class PlayRoomInfo;

// The view port of the split room layout: the room fitted into the view without
// enlarging it, centred while smaller, clipped to the room's bounds. No play mode uses it
// and no mediator builds a room into it; it has no laser layer and no zoom.
class RoomSplitView : public ScreenContent, public IRoomViewNew {
public:
    static constexpr float ELASTICITY = 0.5f;

    explicit RoomSplitView(std::shared_ptr<PlayRoomInfo> info);
    ~RoomSplitView() override;

    const std::string& roomName() const override { return _roomName; }
    // On top of the content.
    void addBack(const std::shared_ptr<platform::display::DisplayObject>& back) override;
    void addItemsLayer(const std::shared_ptr<platform::display::DisplayObjectContainer>& clip) override;
    std::shared_ptr<platform::display::DisplayObject> getRoomItemClip(
        const IPlayRoomItemInfo& item) const override;
    // Each call mirrors the room again: a second one undoes the first.
    void flipRoom() override;
    // The room's "origin".
    const std::shared_ptr<platform::display::DisplayObject>& back() const override { return _originObject; }
    void dispose() override;

    // Adds on top of the content, with the content clipped to the room's bounds again.
    void addClip(const std::shared_ptr<platform::display::DisplayObject>& clip);
    const std::shared_ptr<PlayRoomInfo>& getRoomInfo() const { return _info; }
    const std::shared_ptr<platform::display::DisplayObjectContainer>& roomClip() const { return _roomClip; }

private:
    void maskToBounds();

    std::shared_ptr<PlayRoomInfo> _info;
    std::string _roomName;
    std::shared_ptr<platform::display::DisplayObjectContainer> _roomClip;
    std::shared_ptr<platform::display::DisplayObjectContainer> _origin;
    std::shared_ptr<platform::display::DisplayObject> _originObject;
    std::shared_ptr<platform::display::DisplayObject> _boundsClip;
    std::shared_ptr<platform::display::DisplayObject> _back;
};

}  // namespace game
