#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/EventDispatcher.h"

namespace game {

// A busy flag made of named holds (each key once) and unnamed ones (counted). It is
// active while it has any hold, and dispatches "change" each time that flips. Every
// operation answers whether the active state changed.
class Lock : public platform::display::EventDispatcher {
public:
    static constexpr const char* CHANGE = "change";

    explicit Lock(int n = 0);

    bool lock(const std::optional<std::string>& key = std::nullopt, bool value = true);
    bool unlock(const std::optional<std::string>& key = std::nullopt);
    bool reset();
    std::vector<std::string> keys() const;
    bool keyIsSet(const std::string& key) const;
    bool active() const { return _active; }
    bool free() const { return !_active; }
    // "Lock {active:true, n:1, keys:[drag]}".
    std::string toString() const;

private:
    bool changed();

    std::map<std::string, int> _keys;
    int _namedCount = 0;
    int _count;
    bool _active;
};

}  // namespace game
