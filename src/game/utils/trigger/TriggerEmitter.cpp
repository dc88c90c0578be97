/*
 * Keeps a list of links, each a trigger with its signal connection, and works the cached value out
 * again after a link is added or removed or a linked trigger signals. Subclasses supply only the
 * combination.
 */
#include "game/utils/trigger/TriggerEmitter.h"

#include <algorithm>

namespace game {

void TriggerEmitter::connectAll(const std::vector<std::shared_ptr<ITrigger>>& triggers) {
    for (const auto& trigger : triggers) connect(trigger);
}

void TriggerEmitter::connect(std::shared_ptr<ITrigger> trigger) {
    // One link per trigger at most, so a single remove detaches it completely.
    if (!trigger || isConnected(trigger.get())) return;
    platform::mvc::ScopedConnection connection =
        trigger->triggerSignal().add([this](ITrigger*) { evaluate(); });
    _connected.push_back({std::move(trigger), std::move(connection)});
    evaluate();
}

void TriggerEmitter::remove(const std::shared_ptr<ITrigger>& trigger) {
    remove(trigger.get());
}

void TriggerEmitter::remove(const ITrigger* trigger) {
    auto it = std::find_if(_connected.begin(), _connected.end(),
                           [trigger](const Link& link) { return link.trigger.get() == trigger; });
    if (it == _connected.end()) return;
    // The connection goes with the link. The trigger may be freed here too, so the raw pointer is
    // not used again.
    _connected.erase(it);
    evaluate();
}

void TriggerEmitter::clear() {
    while (!_connected.empty()) remove(_connected.front().trigger.get());
}

bool TriggerEmitter::isConnected(const ITrigger* trigger) const {
    return std::any_of(_connected.begin(), _connected.end(),
                       [trigger](const Link& link) { return link.trigger.get() == trigger; });
}

std::vector<std::shared_ptr<ITrigger>> TriggerEmitter::triggers() const {
    std::vector<std::shared_ptr<ITrigger>> out;
    out.reserve(_connected.size());
    for (const Link& link : _connected) out.push_back(link.trigger);
    return out;
}

void TriggerEmitter::evaluate() {
    const bool value = combine(triggers());
    if (value == _value) return;
    // Stored before the dispatch, so a listener that reads the value gets the new one.
    _value = value;
    _signal.dispatch(this);
}

}  // namespace game
