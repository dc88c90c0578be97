#pragma once

#include <memory>

#include "game/asset/uiElements/UIControlView.h"
#include "game/view/screen/bounds/ScreenSidePanel.h"

namespace game {

class BaseScreen;
class UIScrollArea;

// The column of task tiles at the left edge of the city map, under the top panel: one
// tile for every running quest's next task, scrolling by whole rows with more than three.
// The item "control_tasks_panel" of the map's UI pack, loaded in the background, one clip
// per panel. It places itself under the top panel (see its mediator).
class TasksMenuView : public UIControlView, public ScreenSidePanel {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_map_ui.zip";
    static constexpr const char* ITEM = "control_tasks_panel";

    explicit TasksMenuView(std::shared_ptr<ScreenSidePanel> topMenu);

    void setControlClip(std::shared_ptr<UIClip> clip) override;

    // The clip's shape "panel_bounds"; the empty rectangle before the clip.
    platform::display::Rect fakeBounds() const override;
    ChangeSignal& changeSignal() override { return _changeSignal; }
    platform::display::DisplayObject& displayObject() override { return *this; }
    platform::display::DisplayObject* rootDisplayObject() override { return nullptr; }
    const ScreenSide& side() const override;

    ScreenSidePanel& topMenu() const { return *_topMenu; }
    // None before the clip, each.
    UIScrollArea* tasksPanel() const { return _tasksPanel; }
    platform::display::DisplayObject* buttonUp() const { return _buttonUp; }
    platform::display::DisplayObject* buttonDown() const { return _buttonDown; }
    // The scroll area's picture "bg": the size of the visible window; none without it.
    platform::display::DisplayObject* tasksBackground() const;

    void dispose() override;

private:
    std::shared_ptr<ScreenSidePanel> _topMenu;
    UIScrollArea* _tasksPanel = nullptr;
    platform::display::DisplayObject* _buttonUp = nullptr;
    platform::display::DisplayObject* _buttonDown = nullptr;
    ChangeSignal _changeSignal;
};

// Adds a new tasks menu to the screen as a plain child under the top panel; none without
// a top panel.
void addTasksMenu(BaseScreen& screen, std::shared_ptr<ScreenSidePanel> topMenu);

}  // namespace game
