#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Value.h"

namespace game {

// What happened, with its arguments: opens a change-log case. The id is the case
// counter and the timestamp the change log's clock at the moment the event is built.
class StatisticsEvent {
public:
    explicit StatisticsEvent(std::string type, platform::core::Value args = platform::core::Value::null());

    const std::string& type() const { return _type; }
    // An object of arguments, or null.
    const platform::core::Value& args() const { return _args; }
    uint32_t id() const { return _id; }
    int64_t timestamp() const { return _timestamp; }

private:
    std::string _type;
    platform::core::Value _args;
    uint32_t _id;
    int64_t _timestamp;
};

}  // namespace game
