/*
 * Takes the first size from the stage at injection, then follows the stage's resize events once
 * registered. Each resize updates the fields and the scale before it tells anyone. Full screen
 * goes through the native stage, which is optional: without one the setter does nothing and the
 * getter gives false.
 */
#include "game/model/ScreenSize.h"

#include "game/notify/NtfScreenResized.h"
#include "game/utils/FillIfMapped.h"
#include "platform/display/DisplayList.h"
#include "platform/display/NativeStage.h"

namespace game {

using platform::core::Value;

void ScreenSize::inject(platform::mvc::Injector& in) {
    in.fill(_ntfScreenResized, _displayList);
    fillIfMapped(in, _nativeStage);
    // The view port is the stage's size when the context is built.
    _width = _displayList->stage().stageWidth();
    _height = _displayList->stage().stageHeight();
}

void ScreenSize::register_() {
    // The scale takes doubles, so the integer sizes divide without truncation: 2668 x 750 against
    // 1334 x 750 gives 2.0 and 1.0.
    _uiScale.emplace(BASE_SCREEN_WIDTH, BASE_SCREEN_HEIGHT, _width, _height);
    _resizeListener = _displayList->stage().addEventListener<platform::display::ResizeEvent>(
        platform::display::Event::RESIZE,
        [this](platform::display::ResizeEvent& event) { resize(event.width(), event.height()); });
    if (_nativeStage)
        _fullScreenListener = _nativeStage->addScopedEventListener(
            platform::display::NativeStage::FULL_SCREEN_CHANGE, [this](platform::display::Event&) {
                _propertyChanged.dispatch(this, "fullscreenMode", Value(_nativeStage->fullScreen()));
            });
}

// The resize listener is taken off by its id, the full-screen one by dropping its scoped handle.
void ScreenSize::remove() {
    if (_resizeListener) _displayList->stage().removeEventListener(_resizeListener);
    _resizeListener = 0;
    _fullScreenListener.reset();
}

bool ScreenSize::fullscreenMode() const {
    return _nativeStage && _nativeStage->fullScreen();
}

void ScreenSize::setFullscreenMode(bool value) {
    if (_nativeStage) _nativeStage->setFullScreen(value);
}

// All fields are set before the first dispatch, so a listener to the width already reads the new
// height and scale.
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
    // Needs a shared_ptr owner; without one shared_from_this() throws.
    _ntfScreenResized->dispatch(shared_from_this());
}

}  // namespace game
