#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"
#include "game/model/tutorials/ITutorable.h"
#include "game/view/screen/bounds/ScreenSidePanel.h"

namespace game {

class BaseScreen;

// The row of icons at the bottom of the city map and of the apartment: the item
// "control_navigation_panel" of the map's UI pack, loaded in the background, one clip per
// panel, docked at the bottom keeping its proportions. Every child of "icons_panel" is an
// icon named by its `NavigationIconType`.
class NavigationPanelView : public UIControlView, public ScreenSidePanel, public ITutorable {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_map_ui.zip";
    static constexpr const char* ITEM = "control_navigation_panel";

    NavigationPanelView();

    // Picks out "main_panel" and its "icons_panel" and asks for the layout again.
    void setControlClip(std::shared_ptr<UIClip> clip) override;

    platform::display::Rect fakeBounds() const override;
    ChangeSignal& changeSignal() override { return _changeSignal; }
    platform::display::DisplayObject& displayObject() override { return *this; }
    // The "main_panel" item; none before the clip.
    platform::display::DisplayObject* rootDisplayObject() override { return _mainPanel; }
    const ScreenSide& side() const override;

    std::string tutorTargetId() const override { return ITEM; }
    bool activeTarget() const override { return _activeTarget; }
    void setActiveTarget(bool value) { _activeTarget = value; }

    // None before the clip.
    platform::display::DisplayObjectContainer* iconsPanel() const { return _iconsPanel; }
    // The icon of that name, or none.
    platform::display::DisplayObject* icon(const std::string& name) const;
    // An icon's tutorial id: the window name, "#" and the icon's name.
    std::string tutorId(const std::string& icon) const { return windowName() + "#" + icon; }

    void dispose() override;

private:
    platform::display::DisplayObjectContainer* _mainPanel = nullptr;
    platform::display::DisplayObjectContainer* _iconsPanel = nullptr;
    bool _activeTarget = false;
    ChangeSignal _changeSignal;
};

// Docks a new navigation bar on the screen; none without the player's profile.
void addNavigationPanel(BaseScreen& screen, bool profileReady);

}  // namespace game
