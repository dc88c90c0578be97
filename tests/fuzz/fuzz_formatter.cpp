// A format text with `%` directives, as localised texts hold them. The input is the
// format text, optionally followed by a line "----" and JSON: an object is the
// dictionary, a list the arguments.
#include <cstdint>
#include <vector>

#include "FuzzInput.h"
#include "game/model/text/Formatter.h"
#include "platform/core/Error.h"

using game::Formatter;
using platform::core::Error;
using platform::core::Value;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string all = fuzz::text(data, size);
    const auto [format, json] = fuzz::twoParts(all);
    Value dict = Value::object();
    dict.set("count", 3);
    dict.set("name", "Mira");
    dict.set("when", Value::date(1700000000000.0));
    dict.set("items", Value::list({1, "two", nullptr}));
    std::vector<Value> args{Value(42.5), Value("text"), Value::date(-86400000.0), Value::null(), Value(),
                            Value::list({1, 2}), Value(true), Value(-7)};
    if (!json.empty()) {
        try {
            const Value given = Value::fromJson(json);
            if (given.isObject()) dict = given;
            if (given.isList()) args = given.asList();
        } catch (const Error&) {
        }
    }
    (void)Formatter::formatList(dict, format, args);
    (void)Formatter::formatList(Value(), format, {});
    return 0;
}
