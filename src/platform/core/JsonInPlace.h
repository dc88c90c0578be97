#pragma once

#include <cstddef>
#include <string_view>

#include "platform/core/Value.h"

namespace platform::core {

// The room past a text's end that the JSON reader may look into (whatever it holds): a
// text followed by that much readable memory of its own is parsed where it lies, without
// a copy first. Readers of files keep that much room after the bytes they read.
inline constexpr std::size_t JSON_READ_ROOM = 64;

// Value::fromJson, for a text followed by `readableAfter` bytes of memory the reader may
// look into. The same values and the same errors as fromJson.
Value fromJsonInPlace(std::string_view json, std::size_t readableAfter);

}  // namespace platform::core
