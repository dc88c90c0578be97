#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"
#include "game/view/screen/bounds/ScreenSidePanel.h"
#include "game/view/utils/UIControlMediator.h"

namespace game {

// A side strip of the room screen on very wide screens: the item "control_left_panel"
// or "control_right_panel" of the room UI pack, one clip of its own, docked at its edge
// and stretched to the full height. Its inner panel takes no touches.
class RoomSideMenuView : public UIControlView, public ScreenSidePanel {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_room_ui.zip";

    void setControlClip(std::shared_ptr<UIClip> clip) override;

    platform::display::Rect fakeBounds() const override;
    ChangeSignal& changeSignal() override { return _changeSignal; }
    platform::display::DisplayObject& displayObject() override { return *this; }
    // The inner panel; none before the clip.
    platform::display::DisplayObject* rootDisplayObject() override { return _panel; }
    const ScreenSide& side() const override { return _side; }

    void dispose() override;

protected:
    RoomSideMenuView(const char* item, std::string panelName, const ScreenSide& side);

private:
    std::string _panelName;
    const ScreenSide& _side;
    platform::display::DisplayObject* _panel = nullptr;
    ChangeSignal _changeSignal;
};

class RoomLeftMenuView final : public RoomSideMenuView {
public:
    RoomLeftMenuView();
};

class RoomRightMenuView final : public RoomSideMenuView {
public:
    RoomRightMenuView();
};

// The side strips show nothing of the room's state: their mediators only load the clip.
class RoomLeftMenuMediator final : public UIControlMediator {};
class RoomRightMenuMediator final : public UIControlMediator {};

}  // namespace game
