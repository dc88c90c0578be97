#include "game/model/windows/WindowsList.h"

#include <algorithm>

#include "game/model/screens/CurrentScreen.h"
#include "game/notify/NtfApplicationScreenChanged.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfWindowAdded.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/view/utils/DisplayObjectAlign.h"

namespace game {

void WindowsList::inject(platform::mvc::Injector& in) {
    in.fill(_ntfWindowAdded, _ntfWindowRemoved, _ntfApplicationScreenChanged);
    _inject = &in;
}

void WindowsList::register_() {
    _screenChanged = _ntfApplicationScreenChanged->add([this](const auto&) { onScreenChanged(); });
}

void WindowsList::remove() {
    _screenChanged.reset();
}

bool WindowsList::mayOpenHere(const Window& window) const {
    // Asked at each use: the current screen itself holds this list.
    const auto screen = _inject->getInstance<CurrentScreen>();
    return window->displayParams().canShowOverLocation(screen->locationType());
}

bool WindowsList::anyQueuedMayOpenHere() const {
    return std::any_of(_queue.begin(), _queue.end(), [this](const Window& w) { return mayOpenHere(w); });
}

void WindowsList::addWindow(const Window& window) {
    if (!window) return;
    if ((_stack.empty() || window->displayParams().isPopUpWindow()) && mayOpenHere(window)) {
        if (_stack.empty()) _inject->getInstance<NtfShowMeHowHide>()->dispatch();
        _stack.push_back(window);
        align(window);
        const std::weak_ptr<IWindow> weak = window;
        _boundsConnections[window.get()] =
            window->displayBoundsChanged().add([this, weak](AlignedDisplayObject*) {
                if (const auto strong = weak.lock()) align(strong);
            });
        updateFocus();
        _ntfWindowAdded->dispatch(window, _stack.size() == 1);
        return;
    }
    _queue.push_back(window);
}

void WindowsList::removeWindow(const Window& window) {
    if (window) {
        const auto found = std::find(_stack.begin(), _stack.end(), window);
        if (found != _stack.end()) _stack.erase(found);
        _boundsConnections.erase(window.get());
    }
    _ntfWindowRemoved->dispatch(window, _stack.empty() && !anyQueuedMayOpenHere());
    if (_stack.empty()) {
        const auto next =
            std::find_if(_queue.begin(), _queue.end(), [this](const Window& w) { return mayOpenHere(w); });
        if (next != _queue.end()) {
            const Window opening = *next;
            _queue.erase(next);
            addWindow(opening);
            return;
        }
    }
    updateFocus();
}

void WindowsList::closeAllWindows() {
    const std::vector<Window> open = _stack;
    for (const Window& window : open) removeWindow(window);
}

void WindowsList::resize(const Size& size, const ScreenScale& uiScale) {
    _size = size;
    _scale = uiScale;
    for (const Window& window : std::vector<Window>(_stack)) align(window);
}

bool WindowsList::windowActive(const Window& window) const {
    return std::find(_stack.begin(), _stack.end(), window) != _stack.end();
}

void WindowsList::setworkingTrigger(bool value) {
    if (value)
        _working.setTriggerValue(true);
    else
        _working.setTriggerValue(!_stack.empty() || anyQueuedMayOpenHere());
}

void WindowsList::align(const Window& window) const {
    // Nothing to place by until the windows layer has given the first size.
    if (!_size || !_scale) return;
    window->displayAlign().apply(*window, _size->asRectangle(), *_scale);
}

void WindowsList::updateFocus() {
    for (const Window& window : std::vector<Window>(_stack))
        window->setWindowFocusState(window == _stack.back());
    setworkingTrigger(false);
}

void WindowsList::onScreenChanged() {
    for (const Window& window : std::vector<Window>(_stack)) {
        if (mayOpenHere(window)) continue;
        removeWindow(window);
        addWindow(window);
    }
}

}  // namespace game
