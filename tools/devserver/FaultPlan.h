#pragma once

#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "devserver/Fault.h"

namespace devserver {

// Faults queued per path, first queued first used; each serves `count` requests.
// Not thread-safe: used under the server's lock.
class FaultPlan {
public:
    void add(Fault fault);
    // The fault for the next request to `path`, used up by this call.
    std::optional<Fault> take(const std::string& path);
    void clear() { _faults.clear(); }
    nlohmann::json pending() const;

private:
    std::map<std::string, std::deque<Fault>> _faults;
};

}  // namespace devserver
