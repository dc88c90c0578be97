// A time of the maintenance file "tech.json": the text as it stands, and the file's JSON
// read and each of its values tried. A time read is always a finite number.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "FuzzInput.h"
#include "game/model/MaintenanceTime.h"
#include "platform/core/Error.h"

using platform::core::Value;

namespace {

void check(const Value& value) {
    const auto time = game::parseMaintenanceTime(value);
    if (time && !std::isfinite(*time)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::text(data, size);
    check(Value(text));
    try {
        const Value file = Value::fromJson(text);
        check(file);
        if (file.isObject())
            for (const char* key : {"start_time", "end_time"}) check(file.get(key));
    } catch (const platform::core::Error&) {
    }
    return 0;
}
