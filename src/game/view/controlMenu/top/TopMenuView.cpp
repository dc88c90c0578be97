/*
 * Looks up the panel's parts in a new clip and keeps them as raw pointers, which the mediator
 * reads through the getters. setControlClip() fills them and signals the change, and dispose()
 * empties them. A part the clip lacks is null, so callers must check. addTopMenu() creates the
 * view and hands it to the screen, but only with a profile.
 */
#include "game/view/controlMenu/top/TopMenuView.h"

#include "game/asset/uiElements/UIProgressBar.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/view/screen/BaseScreen.h"
#include "game/view/screen/bounds/ScreenSide.h"
#include "platform/core/Log.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

template <class T = DisplayObject>
T* childOf(DisplayObjectContainer* parent, const char* name) {
    // A child of the wrong type counts as missing. Null is passed on, so a clip without
    // "top-panel" leaves the parts below it null too.
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

TopMenuView::TopMenuView() : UIControlView(SOURCE, ITEM, true, false) {
    setName(windowName());
}

void TopMenuView::setControlClip(std::shared_ptr<UIClip> clip) {
    UIControlView::setControlClip(std::move(clip));
    UIClip* root = rootClip().get();
    // Order matters here: each container is found before the parts looked up inside it.
    _topPanel = childOf<DisplayObjectContainer>(root, "top-panel");
    _mainPanelBg = childOf(_topPanel, "bg");
    _levelPanel = childOf<DisplayObjectContainer>(_topPanel, "level-bar");
    _levelProgressBar = childOf<UIProgressBar>(_levelPanel, "level_progress");
    _energyPanel = childOf<DisplayObjectContainer>(_topPanel, "energy-bar");
    _energyIcon = childOf(_energyPanel, "energy_icon");
    _energyProgressBar = childOf<UIProgressBar>(_energyPanel, "energy_progress");
    _timerText = childOf<UITextField>(_energyPanel, "timer_text");
    // Sent last, so that listeners read pointers into the new clip.
    _changeSignal.dispatch(this);
}

platform::display::Rect TopMenuView::fakeBounds() const {
    const UIClip* root = rootClip().get();
    const auto* bounds = root ? dynamic_cast<const UIShape*>(root->getChildByName("bounds")) : nullptr;
    return bounds ? bounds->rectangle() : platform::display::Rect{};
}

const ScreenSide& TopMenuView::side() const {
    return ScreenSide::TOP_SAVE_PROP;
}

void TopMenuView::dispose() {
    // Cleared before the base disposes, so the getters answer null from then on.
    _topPanel = _levelPanel = _energyPanel = nullptr;
    _mainPanelBg = _energyIcon = nullptr;
    _levelProgressBar = _energyProgressBar = nullptr;
    _timerText = nullptr;
    UIControlView::dispose();
}

std::shared_ptr<TopMenuView> addTopMenu(BaseScreen& screen, bool profileReady) {
    if (!profileReady) {
        platform::core::Log::info("control_map_ui: no player profile yet, the " + screen.name() +
                                  " screen has no top panel");
        // Callers must allow for null; addTasksMenu() does so by adding nothing.
        return nullptr;
    }
    auto panel = std::make_shared<TopMenuView>();
    screen.addControlMenu(panel);
    return panel;
}

}  // namespace game
