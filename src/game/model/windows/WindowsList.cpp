/*
 * Decides which modal window is open, which waits and which is dropped. addWindow either pushes a
 * window on the stack or queues it, and removeWindow is where waiting windows are taken up again,
 * even when it is called with null. A screen change first purges the queue, then passes open
 * windows that no longer fit through removeWindow and, unless dropped, addWindow. inject must run
 * before register_, which already uses an injected notification.
 */
#include "game/model/windows/WindowsList.h"

#include <algorithm>
#include <utility>

#include "game/model/screens/CurrentScreen.h"
#include "game/model/windows/DisplayObjectAlign.h"
#include "game/notify/NtfApplicationScreenChanged.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfWindowAdded.h"
#include "game/notify/NtfWindowRemoved.h"
#include "platform/core/Log.h"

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

const LocationType& WindowsList::here() const {
    // Asked at each use: the current screen itself holds this list.
    return _inject->getInstance<CurrentScreen>()->locationType();
}

bool WindowsList::mayOpenHere(const Window& window) const {
    const LocationType* home = homeOf(window);
    // The window's own rule is not enough: one that names two locations passes it in both, so a
    // noted home narrows it to a single screen.
    return window->displayParams().canShowOverLocation(here()) && (!home || *home == here());
}

const LocationType* WindowsList::homeOf(const Window& window) const {
    // Null covers two cases, no entry and an entry without a home; addWindow tells them apart with
    // count.
    const auto found = _homes.find(window.get());
    return found == _homes.end() ? nullptr : found->second;
}

bool WindowsList::leftBehind(const Window& window) const {
    const LocationType* home = homeOf(window);
    return home && *home != here() && window->displayParams().namedLocations() > 1;
}

bool WindowsList::anyQueuedMayOpenHere() const {
    return std::any_of(_queue.begin(), _queue.end(), [this](const Window& w) { return mayOpenHere(w); });
}

void WindowsList::addWindow(const Window& window) {
    if (!window) return;
    // Only the first request sets the home. A window back from the queue already has an entry,
    // even if a null one, so the current screen does not claim it.
    if (!_homes.count(window.get())) {
        const IWindowDisplayParams& params = window->displayParams();
        const bool belongsHere = params.namedLocations() > 0 && params.canShowOverLocation(here());
        _homes.emplace(window.get(), belongsHere ? &here() : nullptr);
    }
    if ((_stack.empty() || window->displayParams().isPopUpWindow()) && mayOpenHere(window)) {
        if (_stack.empty()) _inject->getInstance<NtfShowMeHowHide>()->dispatch();
        _stack.push_back(window);
        align(window);
        // The handler is held by the window's own signal, so a shared pointer here would let the
        // window keep itself alive.
        const std::weak_ptr<IWindow> weak = window;
        _boundsConnections[window.get()] =
            window->displayBoundsChanged().add([this, weak](AlignedDisplayObject*) {
                if (const auto strong = weak.lock()) align(strong);
            });
        updateFocus();
        // The flag is true for the only open window; a pop-up opened over another gets false.
        _ntfWindowAdded->dispatch(window, _stack.size() == 1);
        return;
    }
    // The trigger needs no refresh: either a window is already open, or this one may not open
    // here.
    _queue.push_back(window);
}

void WindowsList::removeWindow(const Window& window) {
    if (window) {
        const auto found = std::find(_stack.begin(), _stack.end(), window);
        if (found != _stack.end()) _stack.erase(found);
        _boundsConnections.erase(window.get());
        // The same window can be open and queued at once; the waiting request still needs its
        // home.
        if (std::find(_queue.begin(), _queue.end(), window) == _queue.end()) _homes.erase(window.get());
    }
    _ntfWindowRemoved->dispatch(window, _stack.empty() && !anyQueuedMayOpenHere());
    if (_stack.empty()) {
        const auto next =
            std::find_if(_queue.begin(), _queue.end(), [this](const Window& w) { return mayOpenHere(w); });
        if (next != _queue.end()) {
            // Held before the erase, which destroys the queue's own pointer.
            const Window opening = *next;
            _queue.erase(next);
            addWindow(opening);
            return;
        }
    }
    updateFocus();
}

void WindowsList::closeAllWindows() {
    // A copy, since removeWindow changes the stack. A queued window that opens once the stack
    // empties is not in it and stays open.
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
    // The waiting requests of the screen left go first, so that none of them opens when an
    // open window leaves below.
    std::vector<Window> kept;
    std::vector<Window> dropped;
    for (const Window& window : _queue) (leftBehind(window) ? dropped : kept).push_back(window);
    _queue = std::move(kept);
    for (const Window& window : dropped) forget(window, *homeOf(window));
    for (const Window& window : std::vector<Window>(_stack)) {
        if (mayOpenHere(window)) continue;
        const bool drop = leftBehind(window);
        // Read before removeWindow erases the entry; it points to the location itself, not into
        // the map.
        const LocationType* home = homeOf(window);
        removeWindow(window);
        if (drop) {
            forget(window, *home);
            continue;
        }
        // It waits for a screen it may open over (its own, when it has one).
        _homes[window.get()] = home;
        addWindow(window);
    }
}

void WindowsList::forget(const Window& window, const LocationType& home) {
    platform::core::Log::info("windows: " + window->windowName() + ", asked for over " + home.name() +
                              ", is dropped as the player leaves it");
    _homes.erase(window.get());
}

}  // namespace game
