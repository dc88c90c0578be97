#include "game/model/screens/queue/ScreenQueue.h"

#include <algorithm>

#include "platform/core/Error.h"

namespace game {

using platform::core::MessageError;

ScreenQueue::ScreenQueue() {
    _backgroundConnection = _backgroundWorks->triggerSignal().add([this](ITrigger* trigger) {
        if (!trigger->triggerValue()) advance();
    });
}

ScreenQueue::Item ScreenQueue::push(const LocationType& type, const ScreenData& data,
                                    const ScreenData& showMeClip, const Callback& callBack) {
    const Item given = makeItem(type, data);
    _addScreen.dispatch(given, type == LocationType::FRIEND_MAP ? data : showMeClip, callBack);
    // A view that reported ready during the announcement has made its item active
    // already (retiring the screen that was left); that item is not retired again.
    if (!_backgroundWorks->triggerValue() && _active != given) retire(type.backButton());
    // A stacked item brought back may have been ready all along.
    if (!given->isSuspended()) advance();
    return given;
}

ScreenQueue::Item ScreenQueue::makeItem(const LocationType& type, const ScreenData& data) {
    // A screen still on the back stack is brought back rather than made again: its view
    // exists. It leaves the stack now (with the screens left after it), so that the
    // retirement of this push does not destroy it, and waits in the queue like a new item.
    if (const auto stacked = findStacked(type, data)) {
        const auto at = std::find(_backStack.begin(), _backStack.end(), Item(stacked));
        destroyAbove(static_cast<size_t>(at - _backStack.begin()));
        _backStack.pop_back();
        _queue.push_back(stacked);
        return stacked;
    }
    // The same screen asked again before it has shown is that request: a second view
    // would take the first one's place on the stage, and the queue would wait for the
    // first forever.
    if (!_queue.empty()) {
        const Item& newest = _queue.back();
        // A marker behind an interview is not watched: it never shows by itself.
        if (newest->type() == type && newest->data().equals(data) && _watched.count(newest.get()))
            return newest;
    }
    auto item = std::make_shared<ScreenQueueItemImpl>(type, data);
    Item given = item;
    // One pending intermediate screen per request, the first queued first; the requested
    // item waits behind it as the marker of what follows, and is asked for afresh by
    // next() when the intermediate screen ends.
    const auto match = std::find_if(_intermediate.begin(), _intermediate.end(), [&](const auto& pending) {
        return pending->canShowOn(type, IntermediateScreenDusplayOn::ENTER);
    });
    if (match != _intermediate.end()) {
        given = (*match)->screenQueueItem();
        _intermediate.erase(match);
        _queue.push_back(given);
        // The marker never becomes active itself: it stays suspended and unwatched.
        item->reset();
    }
    _queue.push_back(item);
    watch(given);
    given->reset();
    return given;
}

std::shared_ptr<ScreenQueueItemImpl> ScreenQueue::findStacked(const LocationType& type,
                                                              const ScreenData& data) const {
    for (auto it = _backStack.rbegin(); it != _backStack.rend(); ++it)
        if ((*it)->type() == type && (*it)->data().equals(data))
            return std::dynamic_pointer_cast<ScreenQueueItemImpl>(*it);
    return nullptr;
}

void ScreenQueue::pushIntermediate(std::shared_ptr<const IIntermediateScreenParam> param) {
    auto item = std::make_shared<ScreenQueueItemImpl>(param->location(), param->data());
    _intermediate.push_back(std::make_shared<IntermediateScreenItem>(std::move(param), std::move(item)));
}

ScreenQueue::Item ScreenQueue::next() {
    if (_queue.empty()) throw MessageError("ScreenQueue.next: no screen waits in the queue");
    const Item waiting = _queue.front();
    _queue.erase(_queue.begin());
    return requestAgain(waiting);
}

ScreenQueue::Item ScreenQueue::back() {
    if (_backStack.empty()) throw MessageError("ScreenQueue.back: the back stack is empty");
    const Item stacked = _backStack.back();
    _backStack.pop_back();
    // Only its type and data are used again; it is dropped without being destroyed.
    unwatch(stacked);
    return requestAgain(stacked);
}

ScreenQueue::Item ScreenQueue::requestAgain(const Item& item) {
    if (_active) {
        const Item left = _active;
        _removeScreen.dispatch(left);
        _active.reset();
        destroy(left);
    }
    return push(item->type(), item->data());
}

const LocationType& ScreenQueue::nextScreenType() const {
    if (_queue.empty()) throw MessageError("ScreenQueue.nextScreenType: no screen waits in the queue");
    return _queue.front()->type();
}

void ScreenQueue::watch(const Item& item) {
    auto& connection = _watched[item.get()];
    if (connection.connected()) return;
    connection = item->onUnsuspended().add([this](const Item&) { advance(); });
}

void ScreenQueue::retire(bool keepOnBackStack) {
    if (!_active) return;
    const Item left = _active;
    _removeScreen.dispatch(left);
    _active.reset();
    if (keepOnBackStack) {
        _backStack.push_back(left);
        left->reset();
        return;
    }
    destroy(left);
    while (!_backStack.empty()) {
        const Item top = _backStack.back();
        _backStack.pop_back();
        destroy(top);
    }
}

void ScreenQueue::unwatch(const Item& item) {
    _watched.erase(item.get());
}

void ScreenQueue::destroy(const Item& item) {
    unwatch(item);
    _destroyScreen.dispatch(item);
}

void ScreenQueue::destroyAbove(size_t index) {
    while (_backStack.size() > index + 1) {
        const Item top = _backStack.back();
        _backStack.pop_back();
        destroy(top);
    }
}

void ScreenQueue::advance() {
    if (_queue.empty() || _backgroundWorks->triggerValue() || _queue.front()->isSuspended()) return;
    const Item first = _queue.front();
    _queue.erase(_queue.begin());
    activate(first);
}

void ScreenQueue::activate(const Item& item) {
    // A stacked item that is brought back left the stack when it was requested, so the
    // retirement here cannot destroy it.
    if (_active) retire(item->type().backButton());
    _active = item;
    _lastActive = item;
    _showScreen.dispatch(item);
}

std::optional<std::string> ScreenQueue::toString() const {
    if (!_active) return std::nullopt;
    std::string text = _active->toString() + " << ";
    for (auto it = _backStack.rbegin(); it != _backStack.rend(); ++it) {
        if (it != _backStack.rbegin()) text += ",";
        text += (*it)->toString();
    }
    return text;
}

}  // namespace game
