#include "devserver/FaultPlan.h"

namespace devserver {

void FaultPlan::add(Fault fault) {
    const std::string path = fault.path;
    _faults[path].push_back(std::move(fault));
}

std::optional<Fault> FaultPlan::take(const std::string& path) {
    auto it = _faults.find(path);
    if (it == _faults.end() || it->second.empty()) return std::nullopt;
    Fault& front = it->second.front();
    Fault fault = front;
    if (--front.count <= 0) it->second.pop_front();
    if (it->second.empty()) _faults.erase(it);
    fault.count = 1;
    return fault;
}

nlohmann::json FaultPlan::pending() const {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [path, faults] : _faults)
        for (const auto& fault : faults) out.push_back(fault.toJson());
    return out;
}

}  // namespace devserver
