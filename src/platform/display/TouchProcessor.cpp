/*
 * Queues pointer input, turns it into touches and sends touch events through the display tree.
 * Enqueueing settles each change's phase against what is already down, and handling keys can add
 * changes for a mirrored second finger. Advancing time drains the queue in moments, each with at
 * most one change per finger. Within a moment the touches are updated first, then given targets,
 * then dispatched, and ended touches are dropped last.
 */
#include "platform/display/TouchProcessor.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform::display {

namespace {
bool isAltKey(const std::string& key) {
    return key == "left alt" || key == "right alt" || key == "alt";
}
}  // namespace

TouchProcessor::TouchProcessor(Stage& stage) : _stage(stage) {}

Touch* TouchProcessor::find(int id) const {
    for (const auto& touch : _current)
        if (touch->id() == id) return touch.get();
    return nullptr;
}

// The newest queued change for the finger decides, hence the backward search. With a down and then
// an up still queued, the finger counts as up, whatever its current touch says.
bool TouchProcessor::isDown(int id) const {
    // Queued changes count: a down not processed yet is down already.
    for (auto it = _queue.rbegin(); it != _queue.rend(); ++it)
        if (it->id == id) return it->phase != TouchPhase::Ended && it->phase != TouchPhase::Hover;
    const Touch* touch = find(id);
    return touch && touch->phase() != TouchPhase::Ended && touch->phase() != TouchPhase::Hover;
}

void TouchProcessor::push(int id, TouchPhase phase, float x, float y) {
    _queue.push_back(Queued{id, phase, x, y});
}

Point TouchProcessor::mirror(float x, float y) const {
    // Reflects the point through the stage centre: on a stage of 800 by 600, (300, 200) becomes
    // (500, 400).
    return Point{static_cast<float>(_stage.stageWidth()) - x, static_cast<float>(_stage.stageHeight()) - y};
}

void TouchProcessor::enqueue(const runtime::PointerEvent& event) {
    using P = runtime::PointerEvent::Phase;
    // This must be read before the change is pushed, since isDown would otherwise find the new
    // entry itself. It keeps phases consistent: a second down or a hover while pressed becomes a
    // move, and a move while not pressed becomes a hover.
    const bool wasDown = isDown(event.id);
    TouchPhase phase = TouchPhase::Hover;
    switch (event.phase) {
        case P::Hover:
            phase = wasDown ? TouchPhase::Moved : TouchPhase::Hover;
            break;
        case P::Down:
            phase = wasDown ? TouchPhase::Moved : TouchPhase::Began;
            break;
        case P::Move:
            phase = wasDown ? TouchPhase::Moved : TouchPhase::Hover;
            break;
        case P::Up:
            if (!wasDown) return;  // an up without a down: nothing was touching
            phase = TouchPhase::Ended;
            break;
    }
    push(event.id, phase, event.x, event.y);
    // Only finger 0, the mouse, drives the emulated finger.
    if (event.id != 0) return;
    _mouseX = event.x;
    _mouseY = event.y;
    if (!_simulateMultitouch || phase == TouchPhase::Hover) return;
    const Point m = mirror(event.x, event.y);
    const bool secondDown = isDown(EMULATED_FINGER_ID);
    if (phase == TouchPhase::Ended) {
        // Lifting the mouse ends the second finger whether or not Alt is held, so it is not left
        // down alone.
        if (secondDown) push(EMULATED_FINGER_ID, TouchPhase::Ended, m.x, m.y);
    } else if (_alt) {
        push(EMULATED_FINGER_ID, secondDown ? TouchPhase::Moved : TouchPhase::Began, m.x, m.y);
    }
}

void TouchProcessor::handleKey(const runtime::KeyEvent& key) {
    _ctrl = key.ctrl;
    _shift = key.shift;
    // For the Alt key's own event, pressed or released decides; other keys report Alt as a
    // modifier. Repeated Alt downs change nothing and return below.
    const bool alt = isAltKey(key.key) ? key.down : key.alt;
    if (alt == _alt) return;
    _alt = alt;
    if (!_simulateMultitouch) return;
    const Point m = mirror(_mouseX, _mouseY);
    const bool secondDown = isDown(EMULATED_FINGER_ID);
    // Pressing Alt while the mouse is already down starts the second finger at once, without
    // waiting for a mouse move.
    if (alt && isDown(0) && !secondDown) push(EMULATED_FINGER_ID, TouchPhase::Began, m.x, m.y);
    if (!alt && secondDown) push(EMULATED_FINGER_ID, TouchPhase::Ended, m.x, m.y);
}

void TouchProcessor::advanceTime(double seconds) {
    _time += seconds;
    std::erase_if(_taps, [this](const Tap& tap) { return _time - tap.time > _multitapTime; });

    while (!_queue.empty()) {
        // Last moment's fresh touches are now at rest.
        for (const auto& touch : _current)
            if (touch->phase() == TouchPhase::Began || touch->phase() == TouchPhase::Moved)
                touch->setPhase(TouchPhase::Stationary);
        // One moment: changes of distinct fingers.
        _updated.clear();
        // A second change of the same finger closes the moment. Moves queued for fingers 0, 1, 0
        // make two moments: fingers 0 and 1 together, then 0 again. A down and an up in one frame
        // are thus both seen by listeners.
        while (!_queue.empty()) {
            const Queued change = _queue.front();
            const bool seen = std::any_of(_updated.begin(), _updated.end(),
                                          [&](const Touch* t) { return t->id() == change.id; });
            if (seen) break;
            _queue.pop_front();
            update(change);
            _updated.push_back(find(change.id));
        }
        processMoment();
        // Ended touches go only after dispatch, because listeners must still find them in the
        // event. Pointers to them in _updated are stale from here on, and the list is cleared
        // before its next use.
        std::erase_if(_current, [](const auto& touch) { return touch->phase() == TouchPhase::Ended; });
    }
}

void TouchProcessor::update(const Queued& change) {
    Touch* touch = find(change.id);
    if (!touch) {
        _current.push_back(std::make_shared<Touch>(change.id));
        touch = _current.back().get();
        // Setting the position twice makes the previous position of a new touch equal its current
        // one; otherwise its first movement would be measured from (0, 0).
        touch->setPosition(change.x, change.y);
    }
    touch->setPosition(change.x, change.y);
    touch->setPhase(change.phase);
    touch->setTimestamp(_time);
    if (change.phase != TouchPhase::Began) return;

    // A tap near a recent one counts on from it.
    for (Tap& tap : _taps) {
        // The tap's place and time move along with the finger, so the limits apply between
        // neighbouring taps and not from the first one. With a limit of 0.3 s, downs at 1.0, 1.2
        // and 1.4 s count 1, 2 and 3. Expired taps were removed at the start of the advance.
        if (std::hypot(tap.x - change.x, tap.y - change.y) <= _multitapDistance) {
            tap.count += 1;
            tap.time = _time;
            tap.x = change.x;
            tap.y = change.y;
            touch->setTapCount(tap.count);
            return;
        }
    }
    _taps.push_back(Tap{change.x, change.y, _time, 1});
    touch->setTapCount(1);
}

std::shared_ptr<DisplayObject> TouchProcessor::hitTest(float x, float y) const {
    DisplayObject* hit = _stage.hitTestStage(Point{x, y});
    return hit ? hit->sharedSelf() : nullptr;
}

void TouchProcessor::processMoment() {
    // The event copies the list but shares the touches, so the targets set below are visible
    // through it.
    TouchEvent event(_current, _shift, _ctrl);
    std::vector<const EventDispatcher*> visited;

    // A hovering touch that moved off its object tells that object once more, so it can
    // see that the touch is no longer on it.
    std::vector<std::shared_ptr<DisplayObject>> leftBehind;
    // Only hovering and beginning touches are hit-tested. A moved or ended touch keeps the target
    // it began on, so a drag that leaves the object still reports to it. All targets are set
    // before any listener runs, so each listener sees the finished state of the moment.
    for (Touch* touch : _updated) {
        const TouchPhase phase = touch->phase();
        if (phase != TouchPhase::Hover && phase != TouchPhase::Began) continue;
        auto before = touch->target();
        auto now = hitTest(touch->globalX(), touch->globalY());
        if (phase == TouchPhase::Hover && before && before != now) leftBehind.push_back(before);
        touch->setTarget(now);
    }
    // The shared visited list lets a common ancestor of the old and new objects hear the event
    // just once.
    for (const auto& object : leftBehind) dispatchAlong(object, event, visited);
    for (Touch* touch : _updated)
        if (auto target = touch->target()) dispatchAlong(target, event, visited);
}

void TouchProcessor::dispatchAlong(const std::shared_ptr<DisplayObject>& target, Event& event,
                                   std::vector<const EventDispatcher*>& visited) {
    // The path is fixed, with shared ownership, before any listener runs. A listener that removes
    // an object from the tree can neither change the route nor destroy an object still to be
    // called.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* current = target.get(); current; current = current->parent())
        chain.push_back(current->sharedSelf());
    EventDispatcher::setTarget(event, target.get());
    // The same event travels along several paths, so a stop requested on an earlier one must not
    // silence this one.
    event._stopsPropagation = false;
    event._stopsImmediatePropagation = false;
    for (const auto& object : chain) {
        // An object that has already heard the event is skipped, but the climb goes on to its
        // ancestors.
        if (std::find(visited.begin(), visited.end(), object.get()) != visited.end()) continue;
        visited.push_back(object.get());
        object->invokeListeners(event);
        if (event.stopsPropagation()) break;
    }
}

}  // namespace platform::display
