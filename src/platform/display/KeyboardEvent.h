#pragma once

#include <string>

#include "platform/display/Event.h"

namespace platform::display {

// A key going down or up, with the modifier keys held at that moment.
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(const std::string& type, std::string key, bool ctrlKey, bool shiftKey, bool altKey)
        : Event(type), _key(std::move(key)), _ctrl(ctrlKey), _shift(shiftKey), _alt(altKey) {}

    // The key's name as the window names it: "a", "escape", "left shift", ...
    const std::string& key() const { return _key; }
    bool ctrlKey() const { return _ctrl; }
    bool shiftKey() const { return _shift; }
    bool altKey() const { return _alt; }

private:
    std::string _key;
    bool _ctrl;
    bool _shift;
    bool _alt;
};

}  // namespace platform::display
