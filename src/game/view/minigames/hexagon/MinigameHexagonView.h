#pragma once

#include <memory>
#include <string>

#include "game/view/room/IRoomViewNew.h"
#include "platform/display/Sprite.h"

namespace game {

class PlayRoomInfo;

// The view of the hexagon game, the room view of its mode: the background and the level clip with its tiles
// are its children. A mini-game has no room picture, items or mirroring, so the room
// hooks do nothing.
class MinigameHexagonView final : public platform::display::Sprite, public IRoomViewNew {
public:
    explicit MinigameHexagonView(std::shared_ptr<PlayRoomInfo> info);

    const std::shared_ptr<PlayRoomInfo>& info() const { return _info; }

    const std::string& roomName() const override { return _roomName; }
    void addBack(const std::shared_ptr<platform::display::DisplayObject>&) override {}
    void addItemsLayer(const std::shared_ptr<platform::display::DisplayObjectContainer>&) override {}
    std::shared_ptr<platform::display::DisplayObject> getRoomItemClip(
        const IPlayRoomItemInfo&) const override {
        return nullptr;
    }
    void flipRoom() override {}
    const std::shared_ptr<platform::display::DisplayObject>& back() const override { return _none; }
    void dispose() override { Sprite::dispose(); }

private:
    std::shared_ptr<PlayRoomInfo> _info;
    std::string _roomName;
    std::shared_ptr<platform::display::DisplayObject> _none;
};

}  // namespace game
