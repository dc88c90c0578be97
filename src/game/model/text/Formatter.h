#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/Clock.h"
#include "platform/core/Value.h"

namespace game {

// Turns a format text with `%` directives into a text:
//   %[(name)][[expression]][position$][width[l|L|r|R][:fill]][.precision]conversion
// Arguments come by order or by position; names and conditional expressions
// (`%[count>1?items:item]s`) read from an optional dictionary (an object value).
// Formatting never fails: a missing argument is the empty text, a missing name is
// absent, an incomplete directive stays as it is.
//
// The operations are static. Date directives read local time through the clock set
// with `setClock` (UTC until one is set); only its time zone is used.
// Formatting allocates nothing but the result text.
class Formatter {
public:
    using Value = platform::core::Value;

    static void setClock(const platform::core::Clock* clock) { _clock = clock; }
    static const platform::core::Clock* clock() { return _clock; }

    // A null format text gives the empty text.
    template <class... Args>
    static std::string format(const char* raw, const Args&... args) {
        return formatd(NO_DICTIONARY, std::string_view(raw ? raw : ""), args...);
    }

    template <class... Args>
    static std::string formatd(const Value& dict, const char* raw, const Args&... args) {
        return formatd(dict, std::string_view(raw ? raw : ""), args...);
    }

    template <class... Args>
    static std::string format(std::string_view raw, const Args&... args) {
        return formatd(NO_DICTIONARY, raw, args...);
    }

    template <class... Args>
    static std::string formatd(const Value& dict, std::string_view raw, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return formatList(dict, raw, {});
        } else {
            const Value values[] = {Value(args)...};
            return formatList(dict, raw, std::span<const Value>(values));
        }
    }

    // When `args` is one list, its elements are the arguments.
    static std::string formatList(const Value& dict, std::string_view raw, std::span<const Value> args);
    // The same, appended to `out`, so that a caller that formats every frame can reuse
    // one buffer.
    static void formatInto(std::string& out, const Value& dict, std::string_view raw,
                           std::span<const Value> args);

    // A value's text, dates in the clock's local time.
    static std::string textOf(const Value& value) { return value.toText(_clock); }

private:
    static const Value NO_DICTIONARY;
    static inline const platform::core::Clock* _clock = nullptr;
};

}  // namespace game
