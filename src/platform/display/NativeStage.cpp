/*
 * Keeps at most one current display list and hands it input, time and drawing, while changes in
 * the application's state go out as events from the stage itself. Those three calls hold a shared
 * pointer of their own, because code reached from them may replace or dispose the list before they
 * return. Full screen, presenting and exit go through functions set by the host; without one, full
 * screen is kept here, present does nothing and exit throws.
 */
#include "platform/display/NativeStage.h"

#include <type_traits>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Geometry.h"

namespace platform::display {

NativeStage::NativeStage(int width, int height, bool nativeWindow)
    : _width(width), _height(height), _nativeWindow(nativeWindow), _screen{width, height, 0, 0} {}

DisplayList& NativeStage::startDisplayList(int width, int height, uint32_t color) {
    // Listeners hear this while displayList() still returns the old list, so they can reach its
    // stage to let go of it.
    if (_displayList) dispatchEventWith(DISPLAY_LIST_ENDING);
    _displayList = std::make_shared<DisplayList>(width, height, color);
    _displayList->touchProcessor().setSimulateMultitouch(_touchPoints && _emulateSecondFinger);
    return *_displayList;
}

void NativeStage::changeOrientation(const std::string& orientation) {
    if (orientation == _orientation) return;
    dispatchEventWith(ORIENTATION_CHANGING, false, orientation);
    _orientation = orientation;
}

void NativeStage::setFullScreen(bool value) {
    if (value == _fullScreen) return;
    // A handler may itself call reportFullScreen before it returns true; the report below then
    // finds no change, so the event goes out once.
    if (_fullScreenHandler && !_fullScreenHandler(value)) {
        core::Log::warning(std::string("the stage cannot ") +
                           (value ? "go to full screen" : "leave full screen") + "; it stays as it is");
        return;
    }
    reportFullScreen(value);
}

void NativeStage::reportFullScreen(bool value) {
    if (value == _fullScreen) return;
    _fullScreen = value;
    dispatchEventWith(FULL_SCREEN_CHANGE, false, value);
}

void NativeStage::disposeDisplayList() {
    if (!_displayList) return;
    dispatchEventWith(DISPLAY_LIST_ENDING);
    // Whoever is inside the old display list right now keeps it alive until it returns;
    // a listener of the ending may have disposed it already.
    const std::shared_ptr<DisplayList> old = std::move(_displayList);
    if (!old) return;
    // The member is already null here, so code reached from stop or dispose finds no current list.
    old->stop();
    old->stage().dispose();
}

void NativeStage::handleInput(const runtime::InputEvent& event) {
    if (const auto* activation = std::get_if<runtime::ActivationEvent>(&event)) {
        dispatchEventWith(activation->active ? ACTIVATE : DEACTIVATE);
        return;
    }
    // There is no return here: the list and the observer get the resize too, once the stage has
    // its new size.
    if (const auto* resize = std::get_if<runtime::ResizeEvent>(&event)) {
        _width = resize->width;
        _height = resize->height;
    }
    // Without touch-point input a further finger is dropped whole: no list, no observer and no
    // POINTER_RELEASE.
    if (const auto* pointer = std::get_if<runtime::PointerEvent>(&event);
        pointer && pointer->id != 0 && !_touchPoints)
        return;
    if (const std::shared_ptr<DisplayList> current = _displayList) current->handleInput(event);
    if (_inputObserver) _inputObserver(event);
    if (const auto* pointer = std::get_if<runtime::PointerEvent>(&event);
        pointer && pointer->phase == runtime::PointerEvent::Phase::Up)
        dispatchEventWith(POINTER_RELEASE, false, Point{pointer->x, pointer->y});
}

void NativeStage::advanceTime(double seconds) {
    if (const std::shared_ptr<DisplayList> current = _displayList) current->advanceTime(seconds);
}

void NativeStage::render(render::Painter& painter) {
    if (const std::shared_ptr<DisplayList> current = _displayList) {
        current->render(painter);
        return;
    }
    painter.beginFrame(_width, _height, 0x000000);
    painter.endFrame();
}

void NativeStage::present() {
    if (_presenter) _presenter();
}

void NativeStage::exit(int status) {
    if (!_exit) throw core::Error("the application cannot exit: no host is running it");
    _exit(status);
}

}  // namespace platform::display
