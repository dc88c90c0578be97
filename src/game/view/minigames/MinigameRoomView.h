#pragma once

#include <memory>
#include <string>

#include "game/view/room/IRoomViewNew.h"
#include "platform/display/Sprite.h"

namespace game {

class PlayRoomInfo;

// The room view of a mini-game's mode: the game's board is drawn by its children. A
// mini-game has no room picture, items or mirroring, so the room hooks do nothing. Each
// game has its own kind, which its mediator is mapped to.
class MinigameRoomView : public platform::display::Sprite, public IRoomViewNew {
public:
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

protected:
    // `name` is the display name of the view, the game's mode.
    MinigameRoomView(std::shared_ptr<PlayRoomInfo> info, const std::string& name);

private:
    std::shared_ptr<PlayRoomInfo> _info;
    std::string _roomName;
    std::shared_ptr<platform::display::DisplayObject> _none;
};

}  // namespace game
