/*
 * Keeps a busy state as the sum of two tallies, named holds and unnamed ones. Each operation that
 * alters a tally ends in changed(), which compares the sum with the stored state and reports only
 * a flip.
 */
#include "game/view/utils/Lock.h"

namespace game {

// Starting holds are unnamed and set the state directly, without an event.
Lock::Lock(int n) : _count(n), _active(n > 0) {}

bool Lock::lock(const std::optional<std::string>& key, bool value) {
    if (!value) return unlock(key);
    if (!key) {
        ++_count;
    } else {
        // A key held already is not counted again, so one unlock frees it however often it was
        // locked.
        if (_keys.count(*key)) return false;
        _keys[*key] = 1;
        ++_namedCount;
    }
    return changed();
}

bool Lock::unlock(const std::optional<std::string>& key) {
    if (!key) {
        // An extra release at zero is dropped, so it cannot cancel a later hold.
        if (_count == 0) return false;
        --_count;
    } else {
        const auto found = _keys.find(*key);
        if (found == _keys.end()) return false;
        _keys.erase(found);
        --_namedCount;
    }
    return changed();
}

bool Lock::reset() {
    _keys.clear();
    _namedCount = 0;
    _count = 0;
    return changed();
}

bool Lock::changed() {
    const bool now = _namedCount + _count > 0;
    if (now == _active) return false;
    // Stored before the dispatch, so a listener that asks active() gets the new state.
    _active = now;
    dispatchEventWith(CHANGE);
    return true;
}

std::vector<std::string> Lock::keys() const {
    std::vector<std::string> out;
    for (const auto& [key, held] : _keys) out.push_back(key);
    return out;
}

bool Lock::keyIsSet(const std::string& key) const {
    const auto found = _keys.find(key);
    return found != _keys.end() && found->second == 1;
}

std::string Lock::toString() const {
    std::string joined;
    for (const auto& key : keys()) joined += (joined.empty() ? "" : ",") + key;
    return std::string("Lock {active:") + (_active ? "true" : "false") + ", n:" + std::to_string(_count) +
           ", keys:[" + joined + "]}";
}

}  // namespace game
