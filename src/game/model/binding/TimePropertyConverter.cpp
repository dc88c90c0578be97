/*
 * Carries a value from convert through text, which applies the sign rule and the inner converter,
 * to the subclass's format, which can use split and the formatter.
 */
#include "game/model/binding/TimePropertyConverter.h"

#include <cmath>

namespace game {

namespace {

constexpr double HOUR = 3600000;
constexpr double MINUTE = 60000;
constexpr double SECOND = 1000;

// Infinity and NaN become 0, as casting them to an integer is undefined.
int64_t whole(double x) {
    return std::isfinite(x) ? static_cast<int64_t>(std::trunc(x)) : 0;
}

}  // namespace

TimePropertyConverter::TimePropertyConverter(Formatter formatter,
                                             std::shared_ptr<const PropertyConverter> converter,
                                             bool raiseNegative)
    : _formatter(std::move(formatter)), _converter(std::move(converter)), _raiseNegative(raiseNegative) {}

// 3725000 ms gives 1 hour with 125000 ms left, so 2 minutes, and 5000 ms beyond them, so 5
// seconds.
TimePropertyConverter::Parts TimePropertyConverter::split(double ms) {
    const double inHour = std::fmod(ms, HOUR);
    return {whole(ms / HOUR), whole(inHour / MINUTE), whole(std::fmod(inHour, MINUTE) / SECOND)};
}

platform::core::Value TimePropertyConverter::convert(const Value& value) const {
    return Value(text(value.toNumber()));
}

std::string TimePropertyConverter::text(double ms) const {
    // Raised before the inner converter runs, so a negative result of that converter is kept.
    Value value = _raiseNegative && ms < 0 ? 0 : ms;
    if (_converter) value = _converter->convert(value);
    return format(value.toNumber());
}

}  // namespace game
