#pragma once

#include <memory>

#include "game/asset/uiElements/UIControlView.h"
#include "game/model/room/ISearchListPanel.h"
#include "game/view/screen/ITransparentWithBack.h"
#include "game/view/screen/bounds/ScreenSidePanel.h"

namespace game {

class IDisplayTargetRequestHandler;
class UIListBox;

// The search list of room play: the items still to be found, drawn by the renderers of
// the room's list mode, or a counter label in the pair and mini-game modes. Docked along
// the top edge of the screen.
class RoomBottomMenuView : public UIControlView,
                           public ScreenSidePanel,
                           public ITransparentWithBack,
                           public ISearchListPanel {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_room_ui.zip";
    static constexpr const char* ITEM = "control_bottom_panel";
    static constexpr const char* TUTOR_TARGET_ID = "roomBotMenu";

    RoomBottomMenuView();

    void setControlClip(std::shared_ptr<UIClip> clip) override;

    platform::display::Rect fakeBounds() const override;
    ChangeSignal& changeSignal() override { return _changeSignal; }
    platform::display::DisplayObject& displayObject() override { return *this; }
    // "bottom-panel"; none before the clip.
    platform::display::DisplayObject* rootDisplayObject() override { return _bottomPanel; }
    const ScreenSide& side() const override;
    // Beneath every child, stretched over the fake bounds.
    void addBack(const std::shared_ptr<platform::display::DisplayObject>& back) override;

    std::string tutorTargetId() const { return TUTOR_TARGET_ID; }
    bool activeTarget() const { return _activeTarget; }
    void setActiveTarget(bool value) { _activeTarget = value; }

    // None before the clip, each of them.
    platform::display::DisplayObjectContainer* bottomPanel() const { return _bottomPanel; }
    UIListBox* itemsListBox() const { return _itemsListBox; }
    // Shows or hides the items list box (nothing before the clip).
    void setSearchListVisible(bool value) override;
    const std::shared_ptr<IDisplayTargetRequestHandler>& displayTargetrequestHandler() const {
        return _targetHandler;
    }

    void dispose() override;

private:
    void placeBack();

    platform::display::DisplayObjectContainer* _bottomPanel = nullptr;
    UIListBox* _itemsListBox = nullptr;
    std::shared_ptr<IDisplayTargetRequestHandler> _targetHandler;
    std::shared_ptr<platform::display::DisplayObject> _back;
    bool _activeTarget = false;
    ChangeSignal _changeSignal;
};

}  // namespace game
