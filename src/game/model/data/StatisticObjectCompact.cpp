/*
 * Builds the context of a case from its event, gathers its actions, and writes both out as an
 * entry, in a short form for nested cases and a longer one for top-level cases.
 */
#include "game/model/data/StatisticObjectCompact.h"

#include "platform/core/ValueObject.h"

namespace game {

using platform::core::Value;

StatisticObjectCompact::StatisticObjectCompact(uint32_t id, const StatisticsEvent& event)
    : _id(std::to_string(id)),
      _timestamp(event.timestamp()),
      _context(Value::object()),
      _actions(Value::list()) {
    // Arguments that are not an object add nothing, which leaves only the type in the context.
    if (event.args().isObject())
        for (const auto& [name, value] : event.args().asObject()) _context.set(name, value);
    // Set after the arguments, so an argument named "@type" cannot replace the event type that
    // endCase compares.
    _context.set("@type", event.type());
}

std::string StatisticObjectCompact::type() const {
    return _context.get("@type").toText();
}

void StatisticObjectCompact::append(Value entry) {
    _actions.push(std::move(entry));
}

Value StatisticObjectCompact::toEntry() const {
    Value entry = Value::object();
    entry.set("context", _context);
    entry.set("actions", _actions);
    return entry;
}

Value StatisticObject::toEntry() const {
    Value entry = Value::object();
    entry.set("id", id());
    entry.set("timestamp", timestamp());
    entry.set("context", context());
    entry.set("actions", actions());
    return entry;
}

}  // namespace game
