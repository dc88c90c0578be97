#pragma once

#include <string>

#include "game/model/data/StatisticsEvent.h"
#include "platform/core/Value.h"

namespace game {

// An open case: the event's context and the actions logged while it is open, in order
// of occurrence (action entries and closed nested cases). A nested case is written as
// its context and actions only.
class StatisticObjectCompact {
public:
    StatisticObjectCompact(uint32_t id, const StatisticsEvent& event);
    virtual ~StatisticObjectCompact() = default;

    const std::string& id() const { return _id; }
    int64_t timestamp() const { return _timestamp; }
    // The event type, as held in the context under "@type".
    std::string type() const;
    const platform::core::Value& context() const { return _context; }
    const platform::core::Value& actions() const { return _actions; }

    void append(platform::core::Value entry);
    // {"context", "actions"}
    virtual platform::core::Value toEntry() const;

private:
    std::string _id;
    int64_t _timestamp;
    platform::core::Value _context;
    platform::core::Value _actions;
};

// A top-level case: also written with its id and timestamp, which travel to the server.
class StatisticObject : public StatisticObjectCompact {
public:
    using StatisticObjectCompact::StatisticObjectCompact;
    // {"id", "timestamp", "context", "actions"}
    platform::core::Value toEntry() const override;
};

}  // namespace game
