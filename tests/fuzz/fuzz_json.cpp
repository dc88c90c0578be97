// JSON text as the game reads it from files, the store and the server.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "platform/core/Error.h"
#include "platform/core/Value.h"

using platform::core::Error;
using platform::core::Value;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Value value;
    try {
        value = Value::fromJson(fuzz::text(data, size));
    } catch (const Error&) {
        return 0;
    }
    // What was read writes out as JSON that reads back to the same text.
    const std::string once = value.toJson();
    std::string twice;
    try {
        twice = Value::fromJson(once).toJson();
    } catch (const Error& e) {
        __builtin_trap();
    }
    if (once != twice) __builtin_trap();
    (void)value.deepCopy().toText();
    return 0;
}
