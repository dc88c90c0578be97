#pragma once

#include <optional>

#include "platform/core/Value.h"

namespace game {

// A time of the maintenance file "tech.json", in milliseconds since the Unix epoch (UTC):
// a finite number as it stands, or a date-and-time text "YYYY-MM-DD[T| ]HH:MM[:SS[.mmm]]"
// followed by "Z", "+HH:MM" or "-HH:MM" (UTC without a zone). None for any other value,
// any other text, and a date or time that is not on the calendar ("2023-02-29",
// "2024-04-31", "24:00", an offset of "+24:00").
std::optional<double> parseMaintenanceTime(const platform::core::Value& value);

}  // namespace game
