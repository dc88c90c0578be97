/*
 * Connects window notifications to the layer: added and removed windows go to the view as display
 * objects, while screen changes go to the windows list, which does the resizing.
 */
#include "game/view/windows/WindowsLayerMediator.h"

#include "game/model/ScreenSize.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfScreenResized.h"
#include "game/notify/NtfWindowAdded.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/view/windows/WindowsLayerView.h"

namespace game {

void WindowsLayerMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _windowsList, _screenSize, _ntfWindowAdded, _ntfWindowRemoved, _ntfScreenResized);
}

void WindowsLayerMediator::initialize() {
    _added = _ntfWindowAdded->add([this](const std::shared_ptr<IWindow>& window, bool) {
        if (window) _view->addWindow(window->displayObject());
    });
    _removed = _ntfWindowRemoved->add([this](const std::shared_ptr<IWindow>& window, bool) {
        if (window) _view->removeWindow(window->displayObject());
    });
    _resized = _ntfScreenResized->add([this](const std::shared_ptr<ScreenSize>&) { resize(); });
    // Applies the present screen size at once, as the handler above only hears of later changes.
    resize();
}

void WindowsLayerMediator::destroy() {
    // The handlers capture this, so they are disconnected before the mediator goes.
    _added.reset();
    _removed.reset();
    _resized.reset();
}

void WindowsLayerMediator::resize() {
    // Until a UI scale is known nothing is resized; a later screen notification tries again.
    if (const auto& scale = _screenSize->uiScale())
        _windowsList->resize(_screenSize->currentScreenSize(), *scale);
}

}  // namespace game
