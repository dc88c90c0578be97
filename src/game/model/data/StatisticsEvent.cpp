/*
 * Stamps an event from Statistics during construction, so build it just before opening its case.
 */
#include "game/model/data/StatisticsEvent.h"

#include "game/model/data/Statistics.h"

namespace game {

StatisticsEvent::StatisticsEvent(std::string type, platform::core::Value args)
    : _type(std::move(type)),
      _args(std::move(args)),
      _id(Statistics::currentEventId()),
      _timestamp(Statistics::nowMs()) {}

}  // namespace game
