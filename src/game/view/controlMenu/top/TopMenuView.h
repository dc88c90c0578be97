#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"
#include "game/view/screen/bounds/ScreenSidePanel.h"

namespace game {

class UIProgressBar;
class UITextField;

// The strip across the top of the city map and of the player's apartment: level and
// experience, energy and its countdown, both currencies with their plus buttons, the
// settings button and the avatars. The item "top_panel" of the map's UI pack, loaded in
// the background, one clip per panel; docked by its screen at the top, keeping its
// proportions. Every value it shows comes from the player's models through its mediator.
class TopMenuView : public UIControlView, public ScreenSidePanel {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_map_ui.zip";
    static constexpr const char* ITEM = "top_panel";

    TopMenuView();

    // Picks out the parts below and asks for the layout again.
    void setControlClip(std::shared_ptr<UIClip> clip) override;

    // The rectangle of the clip's shape "bounds"; the zero rectangle before the clip.
    platform::display::Rect fakeBounds() const override;
    ChangeSignal& changeSignal() override { return _changeSignal; }
    platform::display::DisplayObject& displayObject() override { return *this; }
    // The "top-panel" item; none before the clip.
    platform::display::DisplayObject* rootDisplayObject() override { return _topPanel; }
    const ScreenSide& side() const override;

    // None before the clip, each of them.
    const std::shared_ptr<UIClip>& panelClip() const { return rootClip(); }
    platform::display::DisplayObjectContainer* topPanel() const { return _topPanel; }
    platform::display::DisplayObject* mainPanelBg() const { return _mainPanelBg; }
    platform::display::DisplayObjectContainer* levelPanel() const { return _levelPanel; }
    UIProgressBar* levelProgressBar() const { return _levelProgressBar; }
    platform::display::DisplayObjectContainer* energyPanel() const { return _energyPanel; }
    platform::display::DisplayObject* energyIcon() const { return _energyIcon; }
    UIProgressBar* energyProgressBar() const { return _energyProgressBar; }
    UITextField* timerText() const { return _timerText; }

    void dispose() override;

private:
    platform::display::DisplayObjectContainer* _topPanel = nullptr;
    platform::display::DisplayObject* _mainPanelBg = nullptr;
    platform::display::DisplayObjectContainer* _levelPanel = nullptr;
    UIProgressBar* _levelProgressBar = nullptr;
    platform::display::DisplayObjectContainer* _energyPanel = nullptr;
    platform::display::DisplayObject* _energyIcon = nullptr;
    UIProgressBar* _energyProgressBar = nullptr;
    UITextField* _timerText = nullptr;
    ChangeSignal _changeSignal;
};

class BaseScreen;

// Docks a new top panel on the screen and answers it; without the player's profile (an
// offline start before it) the screen goes without one, said in the log.
std::shared_ptr<TopMenuView> addTopMenu(BaseScreen& screen, bool profileReady);

}  // namespace game
