/*
 * Keeps raw pointers to named parts of the clip it is given, and reports bounds and a screen side
 * to the layout. A new clip refreshes the pointers and then signals the change; disposal clears
 * them again. Until a clip with the right children arrives, the part getters answer null and the
 * bounds are empty.
 */
#include "game/view/controlMenu/tasksMenu/TasksMenuView.h"

#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/view/screen/BaseScreen.h"
#include "game/view/screen/bounds/ScreenSide.h"

namespace game {

TasksMenuView::TasksMenuView(std::shared_ptr<ScreenSidePanel> topMenu)
    : UIControlView(SOURCE, ITEM, true, false), _topMenu(std::move(topMenu)) {
    setName(windowName());
}

void TasksMenuView::setControlClip(std::shared_ptr<UIClip> clip) {
    // The base goes first: `clip` is moved away here, and the lookups below go through rootClip().
    UIControlView::setControlClip(std::move(clip));
    UIClip* root = rootClip().get();
    _tasksPanel = root ? dynamic_cast<UIScrollArea*>(root->getChildByName("tasks_panel")) : nullptr;
    _buttonUp = root ? root->getChildByName("button_up") : nullptr;
    _buttonDown = root ? root->getChildByName("button_down") : nullptr;
    // Sent last, so listeners that read the parts find the new ones.
    _changeSignal.dispatch(this);
}

platform::display::Rect TasksMenuView::fakeBounds() const {
    const UIClip* root = rootClip().get();
    const auto* bounds = root ? dynamic_cast<const UIShape*>(root->getChildByName("panel_bounds")) : nullptr;
    return bounds ? bounds->rectangle() : platform::display::Rect{};
}

const ScreenSide& TasksMenuView::side() const {
    return ScreenSide::TOP_CUT_SAVE_PROP;
}

platform::display::DisplayObject* TasksMenuView::tasksBackground() const {
    return _tasksPanel ? _tasksPanel->getChildByName("bg") : nullptr;
}

void TasksMenuView::dispose() {
    _tasksPanel = nullptr;
    _buttonUp = _buttonDown = nullptr;
    UIControlView::dispose();
}

void addTasksMenu(BaseScreen& screen, std::shared_ptr<ScreenSidePanel> topMenu) {
    if (topMenu) screen.addChild(std::make_shared<TasksMenuView>(std::move(topMenu)));
}

}  // namespace game
