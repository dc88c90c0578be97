/*
 * Runs the docking passes: each builds a fresh Bounds, lets the panels' rules consume it in order,
 * stores the result and signals it. Listeners therefore read the finished layout through the
 * client getters, multiplied by the client scale.
 */
#include "game/view/screen/bounds/ScreenBounds.h"

#include "game/view/screen/bounds/ScreenSide.h"
#include "game/view/screen/bounds/ScreenSidePanel.h"

namespace game {

ScreenBounds::ScreenBounds(int screenWidth, int screenHeight,
                           const std::shared_ptr<platform::display::DisplayObjectContainer>& uiContainer)
    : _screenWidth(screenWidth),
      _screenHeight(screenHeight),
      _layout(static_cast<float>(screenWidth), static_cast<float>(screenHeight)),
      _uiContainer(uiContainer) {
    layout();
}

ScreenBounds::~ScreenBounds() = default;

void ScreenBounds::addBoundObject(const std::shared_ptr<ScreenSidePanel>& panel) {
    // The connection is stored beside its panel, so a panel's own change starts a full pass for
    // all panels: its new size can shift those docked after it.
    Docked docked{panel, panel->changeSignal().add([this](ScreenSidePanel*) { layout(); })};
    _panels.push_back(std::move(docked));
    if (const auto container = _uiContainer.lock())
        container->addChild(panel->displayObject().shared_from_this());
    layout();
}

void ScreenBounds::resizeScreen(double width, double height, const ScreenScale& uiScale) {
    // The fraction is cut off, not rounded: 799.9 becomes 799.
    _screenWidth = static_cast<int>(width);
    _screenHeight = static_cast<int>(height);
    _uiScale = uiScale;
    layout();
}

void ScreenBounds::setScreenWidth(double value) {
    _screenWidth = static_cast<int>(value);
    layout();
}

void ScreenBounds::setScreenHeight(double value) {
    _screenHeight = static_cast<int>(value);
    layout();
}

void ScreenBounds::setClientScale(double value) {
    _clientScale = value;
    _changed.dispatch(this);
}

void ScreenBounds::layout() {
    Bounds bounds(static_cast<float>(_screenWidth), static_cast<float>(_screenHeight));
    // The screen's mediator may dock its panels before the screen is first laid out:
    // without a UI scale they wait, unplaced, for the first resizeScreen.
    if (_uiScale)
        for (const Docked& docked : _panels) docked.panel->side().apply(*docked.panel, bounds, *_uiScale);
    // Until this line the getters still answer from the previous pass.
    _layout = bounds;
    _changed.dispatch(this);
}

void ScreenBounds::dispose() {
    _changed.removeAll();
    const auto container = _uiContainer.lock();
    while (!_panels.empty()) {
        // The entry leaves the list and its connection is cut before the display object is
        // removed, so a change the panel signals during removal starts no pass.
        Docked docked = std::move(_panels.back());
        _panels.pop_back();
        docked.changed.reset();
        platform::display::DisplayObject& object = docked.panel->displayObject();
        if (container && object.parent() == container.get()) container->removeChild(&object);
    }
}

}  // namespace game
