#pragma once

#include "platform/mvc/Injector.h"

namespace testsupport {

// Maps what the cases list needs to read a case from the common data: the data storage
// over its tables (seeded at `nowMs`), the case and quest notifications, the cases list and
// the common assets. The test then writes the case's files and completes the assets.
void mapCaseModel(platform::mvc::Injector& in, double nowMs);

}  // namespace testsupport
