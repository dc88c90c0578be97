#include "platform/display/ScriptPlayer.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace platform::display {

using runtime::PointerEvent;
using runtime::ScriptCommand;
using Phase = runtime::PointerEvent::Phase;

namespace {

class ScriptFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Point lerp(Point from, Point to, double t) {
    return Point{static_cast<float>(from.x + (to.x - from.x) * t),
                 static_cast<float>(from.y + (to.y - from.y) * t)};
}

// The share of a duration that has passed, in [0, 1].
double progress(double startMs, double nowMs, double durationMs) {
    if (durationMs <= 0) return 1;
    return std::clamp((nowMs - startMs) / durationMs, 0.0, 1.0);
}

double nonNegative(const ScriptCommand& command, size_t index) {
    const double value = runtime::scriptNumber(command, index);
    if (value < 0) ScriptPlayer::fail(command, "'" + command.args[index] + "' must not be negative");
    return value;
}

// The first object under `root` that the names match, breadth-first: shallower objects
// before deeper ones, children in display order. A state is an object and how many names
// it has matched; "**" either matches nothing more at this object or takes one more child
// and stays, so one object is never looked at twice for the same name. With `accept`, a
// match it refuses is passed over.
DisplayObject* findFrom(DisplayObjectContainer& root, const std::vector<std::string>& names,
                        const std::function<bool(DisplayObject&)>& accept) {
    if (names.empty()) return nullptr;
    struct State {
        DisplayObject* object;
        size_t matched;
    };
    std::deque<State> queue;
    std::set<std::pair<DisplayObject*, size_t>> seen;
    // States of one object are taken before its children's, so "**" matching nothing is
    // seen at the object's own depth.
    std::function<DisplayObject*(DisplayObject*, size_t)> reach = [&](DisplayObject* object,
                                                                      size_t matched) -> DisplayObject* {
        if (!seen.insert({object, matched}).second) return nullptr;
        if (matched == names.size())
            return object == &root || (accept && !accept(*object)) ? nullptr : object;
        if (names[matched] == runtime::ANY_CHILDREN) {
            if (DisplayObject* found = reach(object, matched + 1)) return found;
        }
        queue.push_back({object, matched});
        return nullptr;
    };
    if (DisplayObject* found = reach(&root, 0)) return found;
    while (!queue.empty()) {
        const State state = queue.front();
        queue.pop_front();
        DisplayObjectContainer* container = state.object->asContainer();
        if (!container) continue;
        const std::string& name = names[state.matched];
        const bool any = name == runtime::ANY_CHILD || name == runtime::ANY_CHILDREN;
        const size_t next = name == runtime::ANY_CHILDREN ? state.matched : state.matched + 1;
        for (int i = 0; i < container->numChildren(); ++i) {
            DisplayObject* child = container->getChildAt(i).get();
            if (!any && child->name() != name) continue;
            if (DisplayObject* found = reach(child, next)) return found;
        }
    }
    return nullptr;
}

// Touches are processed by the frame of the turn they are given in: a command that lifts
// its fingers ends on the turn after, so the next command sees what the touch did (a
// `type` after a `tap` goes to the input the tap focused).
ScriptPlayer::Step endingAfterTheFrame(ScriptPlayer::Step step) {
    return [step = std::move(step), lifted = false]() mutable {
        if (lifted) return true;
        lifted = step();
        return false;
    };
}

Point centreOf(DisplayObject& object) {
    const Rect bounds = object.getBounds(nullptr);
    return Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

// Whether a touch at `at` reaches the object: the object itself, one of its children or
// the touch group it belongs to takes it. Else `blocker` names what takes it, or is empty
// when nothing but the bare stage answers there.
bool reaches(DisplayList* list, const DisplayObject* object, Point at, std::string& blocker) {
    blocker.clear();
    if (!list) return false;
    const DisplayObject* hit = list->stage().hitTestStage(at);
    for (const DisplayObject* up = hit; up; up = up->parent())
        if (up == object) return true;
    if (!hit || hit == &list->stage()) return false;
    for (const DisplayObject* up = object->parent(); up; up = up->parent())
        if (up == hit) return true;
    blocker = "'" + hit->name() + "'";
    return false;
}

}  // namespace

ScriptPlayer::ScriptPlayer(runtime::EventLoop& loop, NativeStage& stage,
                           std::function<void(const std::string&)> screenshot)
    : _loop(loop), _stage(stage), _screenshot(std::move(screenshot)) {
    addStandardVerbs();
}

ScriptPlayer::~ScriptPlayer() {
    if (_source) _loop.removeHook(_source);
}

void ScriptPlayer::addVerb(runtime::Script::Verb verb, Handler handler) {
    std::erase_if(_verbs, [&](const runtime::Script::Verb& v) { return v.name == verb.name; });
    _handlers[verb.name] = std::move(handler);
    _verbs.push_back(std::move(verb));
}

void ScriptPlayer::load(const std::string& path) {
    runtime::Script script(_verbs);
    script.load(path);
    _commands = script.commands();
}

void ScriptPlayer::parse(const std::string& text) {
    runtime::Script script(_verbs);
    script.parse(text);
    _commands = script.commands();
}

void ScriptPlayer::start() {
    if (_source) return;
    _source = _loop.addInputSource([this] { turn(); });
}

void ScriptPlayer::fail(const ScriptCommand& command, const std::string& what) {
    throw ScriptFailure("script line " + std::to_string(command.line) + ": " + what + " in '" + command.text +
                        "'");
}

DisplayObject* ScriptPlayer::find(const std::string& path,
                                  const std::function<bool(DisplayObject&)>& accept) const {
    DisplayList* list = _stage.displayList();
    if (!list) return nullptr;
    const std::vector<std::string> names = runtime::scriptNamePath(path);
    if (DisplayObject* found = findFrom(list->stage(), names, accept)) return found;
    return findFrom(list->stage().nativeOverlay(), names, accept);
}

ScriptPlayer::Step ScriptPlayer::waitUntil(const ScriptCommand& command, std::function<bool()> condition,
                                           double timeoutMs, std::string what) {
    const double start = nowMs();
    return [this, command, condition = std::move(condition), timeoutMs, what = std::move(what), start] {
        if (condition()) return true;
        if (nowMs() - start >= timeoutMs) fail(command, what);
        return false;
    };
}

void ScriptPlayer::turn() {
    if (_finished || _failure) return;
    try {
        play();
    } catch (const std::exception& e) {
        _failure = e.what();
        _step = nullptr;
        _loop.removeHook(_source);
        _source = 0;
        _loop.quit();
    }
}

void ScriptPlayer::play() {
    if (_step) {
        if (!_step()) return;
        _step = nullptr;
        ++_next;
    }
    while (_next < _commands.size()) {
        const ScriptCommand& command = _commands[_next];
        _step = _handlers.at(command.verb)(command);
        if (_step) return;
        ++_next;
        if (_quitting) break;
    }
    _finished = true;
    _loop.removeHook(_source);
    _source = 0;
    if (_onFinished) _onFinished();
}

ScriptPlayer::Step ScriptPlayer::tap(Point at) {
    input(PointerEvent{Phase::Down, 0, at.x, at.y});
    return endingAfterTheFrame([this, at] {
        input(PointerEvent{Phase::Up, 0, at.x, at.y});
        return true;
    });
}

ScriptPlayer::Step ScriptPlayer::drag(Point from, Point to, double durationMs) {
    const double start = nowMs();
    input(PointerEvent{Phase::Down, 0, from.x, from.y});
    return endingAfterTheFrame([this, from, to, durationMs, start] {
        const double t = progress(start, nowMs(), durationMs);
        const Point at = lerp(from, to, t);
        input(PointerEvent{Phase::Move, 0, at.x, at.y});
        if (t < 1) return false;
        input(PointerEvent{Phase::Up, 0, to.x, to.y});
        return true;
    });
}

void ScriptPlayer::addStandardVerbs() {
    const auto verbs = runtime::Script::standardVerbs();
    const auto verb = [&verbs](const std::string& name) {
        return *std::find_if(verbs.begin(), verbs.end(), [&](const auto& v) { return v.name == name; });
    };

    // A finger down now and up on the next turn, at a point or on an object's centre. An
    // object is waited for, as a player waits, until it is on the stage and a touch at its
    // centre reaches it rather than a splash or a window over it. One that takes no touch
    // there, with nothing over it, is tapped all the same once the wait is over.
    addVerb(verb("tap"), [this](const ScriptCommand& command) -> Step {
        if (command.args.size() == 2)
            return tap(Point{static_cast<float>(runtime::scriptNumber(command, 0)),
                             static_cast<float>(runtime::scriptNumber(command, 1))});
        const std::string path = command.args[0];
        const double start = nowMs();
        return [this, command, path, start, pressed = Step()]() mutable {
            if (pressed) return pressed();
            DisplayObject* object = find(path);
            const bool over = nowMs() - start >= DEFAULT_WAITFOR_TIMEOUT_MS;
            if (!object) {
                if (over) fail(command, "no object " + path + " on the stage");
                return false;
            }
            // Of several matches (two windows of one kind, one over the other), the one a
            // touch reaches is the one tapped.
            std::string blocker;
            if (DisplayObject* reached = find(path, [this, &blocker](DisplayObject& match) {
                    return reaches(_stage.displayList(), &match, centreOf(match), blocker);
                })) {
                pressed = tap(centreOf(*reached));
                return pressed();
            }
            reaches(_stage.displayList(), object, centreOf(*object), blocker);
            if (over && blocker.empty()) {
                pressed = tap(centreOf(*object));
                return pressed();
            }
            if (over) fail(command, "a touch at the centre of " + path + " reaches " + blocker + " instead");
            return false;
        };
    });

    // A finger down, moved in a straight line over MS and up: between two points, or from an
    // object's centre (waited for as a tap waits) by an offset.
    addVerb(verb("drag"), [this](const ScriptCommand& command) -> Step {
        if (command.args.size() == 5)
            return drag(Point{static_cast<float>(runtime::scriptNumber(command, 0)),
                              static_cast<float>(runtime::scriptNumber(command, 1))},
                        Point{static_cast<float>(runtime::scriptNumber(command, 2)),
                              static_cast<float>(runtime::scriptNumber(command, 3))},
                        nonNegative(command, 4));
        const std::string path = command.args[0];
        const Point offset{static_cast<float>(runtime::scriptNumber(command, 1)),
                           static_cast<float>(runtime::scriptNumber(command, 2))};
        const double duration = nonNegative(command, 3);
        const double start = nowMs();
        return [this, command, path, offset, duration, start, dragging = Step()]() mutable {
            if (dragging) return dragging();
            DisplayObject* object = find(path);
            if (!object) {
                if (nowMs() - start >= DEFAULT_WAITFOR_TIMEOUT_MS)
                    fail(command, "no object " + path + " on the stage");
                return false;
            }
            const Point from = centreOf(*object);
            dragging = drag(from, Point{from.x + offset.x, from.y + offset.y}, duration);
            return dragging();
        };
    });

    // Two fingers on a horizontal line through the centre, moving apart or together.
    addVerb(verb("pinch"), [this](const ScriptCommand& command) -> Step {
        const float cx = static_cast<float>(runtime::scriptNumber(command, 0));
        const float cy = static_cast<float>(runtime::scriptNumber(command, 1));
        const double from = nonNegative(command, 2);
        const double to = nonNegative(command, 3);
        const double duration = nonNegative(command, 4);
        const double start = nowMs();
        const auto fingers = [this, cx, cy](Phase phase, double distance) {
            const auto half = static_cast<float>(distance / 2);
            input(PointerEvent{phase, 0, cx - half, cy});
            input(PointerEvent{phase, 1, cx + half, cy});
        };
        fingers(Phase::Down, from);
        return endingAfterTheFrame([this, fingers, from, to, duration, start] {
            const double t = progress(start, nowMs(), duration);
            fingers(Phase::Move, from + (to - from) * t);
            if (t < 1) return false;
            fingers(Phase::Up, to);
            return true;
        });
    });

    // A key pressed and let go, with "ctrl+", "shift+" and "alt+" in front for modifiers.
    addVerb(verb("key"), [this](const ScriptCommand& command) -> Step {
        runtime::KeyEvent key;
        std::string name = command.args[0];
        for (;;) {
            const auto plus = name.find('+');
            if (plus == std::string::npos || plus + 1 == name.size()) break;
            const std::string modifier = name.substr(0, plus);
            if (modifier == "ctrl")
                key.ctrl = true;
            else if (modifier == "shift")
                key.shift = true;
            else if (modifier == "alt")
                key.alt = true;
            else
                fail(command, "unknown modifier '" + modifier + "'");
            name = name.substr(plus + 1);
        }
        key.key = name;
        input(key);
        key.down = false;
        input(key);
        return nullptr;
    });

    addVerb(verb("type"), [this](const ScriptCommand& command) -> Step {
        input(runtime::TextEvent{command.args[0]});
        return nullptr;
    });

    addVerb(verb("wait"), [this](const ScriptCommand& command) -> Step {
        const double until = nowMs() + nonNegative(command, 0);
        return [this, until] { return nowMs() >= until; };
    });

    addVerb(verb("waitfor"), [this](const ScriptCommand& command) -> Step {
        const std::string path = command.args[0];
        const double timeout = command.args.size() > 1 ? nonNegative(command, 1) : DEFAULT_WAITFOR_TIMEOUT_MS;
        const auto present = [this, path] { return find(path) != nullptr; };
        if (present()) return nullptr;
        std::ostringstream what;
        what << "waitfor " << path << ": not on the stage after " << timeout << " ms";
        return waitUntil(command, present, timeout, what.str());
    });

    // As waitfor, and the object and every container above it must be visible: waitfor
    // also finds hidden objects.
    addVerb(verb("waitvisible"), [this](const ScriptCommand& command) -> Step {
        const std::string path = command.args[0];
        const double timeout = command.args.size() > 1 ? nonNegative(command, 1) : DEFAULT_WAITFOR_TIMEOUT_MS;
        const auto shown = [this, path] {
            const DisplayObject* object = find(path);
            if (!object) return false;
            for (; object; object = object->parent())
                if (!object->visible()) return false;
            return true;
        };
        if (shown()) return nullptr;
        std::ostringstream what;
        what << "waitvisible " << path << ": not visible after " << timeout << " ms";
        return waitUntil(command, shown, timeout, what.str());
    });

    // Waits until no object answers to the path any more.
    addVerb(verb("waitgone"), [this](const ScriptCommand& command) -> Step {
        const std::string path = command.args[0];
        const double timeout = command.args.size() > 1 ? nonNegative(command, 1) : DEFAULT_WAITFOR_TIMEOUT_MS;
        const auto gone = [this, path] { return find(path) == nullptr; };
        if (gone()) return nullptr;
        std::ostringstream what;
        what << "waitgone " << path << ": still on the stage after " << timeout << " ms";
        return waitUntil(command, gone, timeout, what.str());
    });

    addVerb(verb("screenshot"), [this](const ScriptCommand& command) -> Step {
        if (!_screenshot) fail(command, "this run takes no screenshots");
        _screenshot(command.args[0]);
        return nullptr;
    });

    // The application's deactivation and activation, as a phone sends them when the game
    // goes to the background and comes back.
    addVerb(verb("deactivate"), [this](const ScriptCommand&) -> Step {
        input(runtime::ActivationEvent{false});
        return nullptr;
    });
    addVerb(verb("activate"), [this](const ScriptCommand&) -> Step {
        input(runtime::ActivationEvent{true});
        return nullptr;
    });

    // Nothing after it runs: the loop ends with this turn.
    addVerb(verb("quit"), [this](const ScriptCommand&) -> Step {
        _quitting = true;
        _loop.quit();
        return nullptr;
    });
}

}  // namespace platform::display
