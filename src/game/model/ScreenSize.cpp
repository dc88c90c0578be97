#include "game/model/ScreenSize.h"

#include "game/notify/NtfScreenResized.h"
#include "platform/display/DisplayList.h"

namespace game {

using platform::core::Value;

void ScreenSize::inject(platform::mvc::Injector& in) {
    in.fill(_ntfScreenResized, _displayList);
    // The view port is the stage's size when the context is built.
    _width = _displayList->stage().stageWidth();
    _height = _displayList->stage().stageHeight();
}

void ScreenSize::register_() {
    _uiScale.emplace(BASE_SCREEN_WIDTH, BASE_SCREEN_HEIGHT, _width, _height);
    _resizeListener = _displayList->stage().addEventListener<platform::display::ResizeEvent>(
        platform::display::Event::RESIZE,
        [this](platform::display::ResizeEvent& event) { resize(event.width(), event.height()); });
}

void ScreenSize::remove() {
    if (_resizeListener) _displayList->stage().removeEventListener(_resizeListener);
    _resizeListener = 0;
}

void ScreenSize::resize(int width, int height) {
    _width = width;
    _height = height;
    _uiScale.emplace(BASE_SCREEN_WIDTH, BASE_SCREEN_HEIGHT, width, height);
    _propertyChanged.dispatch(this, "currentScreenWidth", Value(width));
    _propertyChanged.dispatch(this, "currentScreenHeight", Value(height));
    Value size = Value::object();
    size.set("width", width);
    size.set("height", height);
    _propertyChanged.dispatch(this, "currentScreenSize", size);
    _ntfScreenResized->dispatch(shared_from_this());
}

}  // namespace game
