#pragma once

#include <memory>

#include "game/asset/uiElements/UIControlView.h"
#include "game/view/screen/bounds/ScreenSidePanel.h"

namespace game {

class BaseScreen;

// The strip of background art along the bottom of the city map and of the player's
// apartment, under the navigation bar: the item "bottom_panel" of the map's UI pack,
// loaded in the background, one clip per panel, docked at the bottom.
class BottomMenuView : public UIControlView, public ScreenSidePanel {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_map_ui.zip";
    static constexpr const char* ITEM = "bottom_panel";

    // The apartment's screen passes true, the map's false.
    explicit BottomMenuView(bool showButtonInRoom);

    bool showButtonInRoom() const { return _showButtonInRoom; }

    // Picks out "bottom-panel" and its "bg" and asks for the layout again.
    void setControlClip(std::shared_ptr<UIClip> clip) override;

    // The rectangle of the clip's shape "bounds"; the zero rectangle before the clip.
    platform::display::Rect fakeBounds() const override;
    ChangeSignal& changeSignal() override { return _changeSignal; }
    platform::display::DisplayObject& displayObject() override { return *this; }
    // The "bottom-panel" item; none before the clip.
    platform::display::DisplayObject* rootDisplayObject() override { return _bottomPanel; }
    const ScreenSide& side() const override;

    // None before the clip.
    platform::display::DisplayObject* bg() const { return _bg; }

    void dispose() override;

private:
    bool _showButtonInRoom;
    platform::display::DisplayObjectContainer* _bottomPanel = nullptr;
    platform::display::DisplayObject* _bg = nullptr;
    ChangeSignal _changeSignal;
};

// Docks a new bottom strip on the screen (the apartment's with its flag set); without the
// player's profile the screen goes without one, as without the top panel.
void addBottomMenu(BaseScreen& screen, bool profileReady, bool showButtonInRoom);

}  // namespace game
