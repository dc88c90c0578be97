#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/NativeStage.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/InputEvent.h"
#include "platform/runtime/Script.h"

namespace platform::display {

class DisplayObject;

// Plays a headless script against the running game, one command after the other, as
// input of the native stage. The player runs at the start of each turn of the loop, so
// the input it gives is processed by that turn's frame. A command that takes time (a
// tap lifts its finger a turn later, a drag moves it over its duration, a wait) goes on
// over the following turns; the next command starts in the turn the previous one ends.
//
// Verbs are open: a game adds its own with `addVerb` before loading the script. A
// handler does the command's first step and answers how it goes on: null when it is
// done, or a step called once each following turn until it answers true. A step or a
// handler fails the script with `fail`; the player then stops and quits the loop, and
// `failure()` tells why.
class ScriptPlayer {
public:
    using Step = std::function<bool()>;
    using Handler = std::function<Step(const runtime::ScriptCommand&)>;

    static constexpr double DEFAULT_WAITFOR_TIMEOUT_MS = 10000;

    ScriptPlayer(runtime::EventLoop& loop, NativeStage& stage,
                 std::function<void(const std::string&)> screenshot);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // A verb of the script and what it does; replaces a verb of the same name.
    void addVerb(runtime::Script::Verb verb, Handler handler);

    // Parse errors throw std::invalid_argument naming the line, before anything runs.
    void load(const std::string& path);
    void parse(const std::string& text);

    // Starts playing on the next turn.
    void start();
    bool finished() const { return _finished; }
    const std::optional<std::string>& failure() const { return _failure; }
    // Called once when the last command, or a quit, has ended (not when the script fails).
    void setOnFinished(std::function<void()> callback) { _onFinished = std::move(callback); }

    // For verbs: the object at a path of child names from the stage down ("core/menu/play"),
    // where "*" is any one child and "**" any run of children, none included
    // ("**/window_check_connect/**/info_txt"). It is looked for breadth-first, first in the
    // stage's tree, then in the native overlay, children in display order; the first match
    // wins, null when there is none. With `accept`, the first match it accepts.
    DisplayObject* find(const std::string& path,
                        const std::function<bool(DisplayObject&)>& accept = {}) const;
    // Input for the stage.
    void input(const runtime::InputEvent& event) { _stage.handleInput(event); }
    // For verbs, the touches of `tap` and `drag`: a finger down now at a stage point and up
    // on the next turn; or down now, moved in a straight line to `to` over `durationMs` and
    // up. Each step answers true one turn after the finger is up, once the game has handled
    // the touch.
    Step tap(Point at);
    Step drag(Point from, Point to, double durationMs);
    double nowMs() const { return _loop.clock().monotonicMs(); }
    // Fails the command with "script line N: <what> in '<line>'".
    [[noreturn]] static void fail(const runtime::ScriptCommand& command, const std::string& what);
    // A step that ends when `condition` holds, and fails with `what` once `timeoutMs`
    // has passed without it.
    Step waitUntil(const runtime::ScriptCommand& command, std::function<bool()> condition, double timeoutMs,
                   std::string what);

private:
    void addStandardVerbs();
    void turn();
    void play();

    runtime::EventLoop& _loop;
    NativeStage& _stage;
    std::function<void(const std::string&)> _screenshot;
    std::vector<runtime::Script::Verb> _verbs;
    std::map<std::string, Handler> _handlers;
    std::vector<runtime::ScriptCommand> _commands;
    size_t _next = 0;
    Step _step;
    runtime::EventLoop::Handle _source = 0;
    bool _finished = false;
    bool _quitting = false;  // a quit ends the script: nothing after it runs
    std::optional<std::string> _failure;
    std::function<void()> _onFinished;
};

}  // namespace platform::display
