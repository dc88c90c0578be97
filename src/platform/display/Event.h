#pragma once

#include <any>
#include <string>

namespace platform::display {

class EventDispatcher;

// An event of the display list. Events are made on the stack by whoever dispatches them;
// the type is a free text, so features define their own events without new classes.
class Event {
public:
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* TRIGGERED = "triggered";

    explicit Event(std::string type, bool bubbles = false, std::any data = {});
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    const std::any& data() const { return _data; }
    // The object the event was dispatched on, and the one whose listeners run now.
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    // Listeners of the current object still run; no further object hears the event.
    void stopPropagation() { _stopsPropagation = true; }
    // No further listener runs, not even on the current object.
    void stopImmediatePropagation() {
        _stopsPropagation = true;
        _stopsImmediatePropagation = true;
    }
    bool stopsPropagation() const { return _stopsPropagation; }
    bool stopsImmediatePropagation() const { return _stopsImmediatePropagation; }

private:
    friend class EventDispatcher;
    friend class TouchProcessor;

    std::string _type;
    bool _bubbles;
    std::any _data;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _stopsPropagation = false;
    bool _stopsImmediatePropagation = false;
};

}  // namespace platform::display
