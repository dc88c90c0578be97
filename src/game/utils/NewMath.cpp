/*
 * Draws whole numbers from a generator the caller supplies, orders quest ids by the numbers in
 * them, and measures distances, holding no state of its own.
 */
#include "game/utils/NewMath.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Value.h"

namespace game {

using platform::core::Value;

double NewMath::randRange(platform::core::Random& random, double minNum, double maxNum) {
    return std::floor(random.next() * (maxNum - minNum + 1)) + minNum;
}

int32_t NewMath::random(platform::core::Random& random, int32_t min, int32_t max) {
    // Equal bounds return before a number is drawn, so the generator does not advance.
    if (min == max) return min;
    // Doubles, because high - low + 1 does not fit an int32_t for the default range.
    const double low = min < max ? min : max;
    const double high = min < max ? max : min;
    return Value::toInt32(std::trunc(low + random.next() * (high - low + 1)));
}

namespace {

std::pair<double, double> questNumbers(std::string_view id, std::string_view separator) {
    // Only digits and separator characters survive: "case_2.quest_5" becomes "2.5", which is then
    // cut into 2 and 5.
    std::string kept;
    for (const char c : id)
        if ((c >= '0' && c <= '9') || separator.find(c) != std::string_view::npos) kept += c;
    // Searching for an empty text would match at 0, so an empty separator is treated as not found.
    const std::size_t at = separator.empty() ? std::string::npos : kept.find(separator);
    const auto integer = [](std::string_view digits) {
        return digits.empty() ? 0.0 : Value::textToNumber(digits);
    };
    if (at == std::string::npos) return {1, integer(kept)};
    const std::string_view first = std::string_view(kept).substr(0, at);
    const std::string_view rest = std::string_view(kept).substr(at + separator.size());
    // With a separator of several characters, single ones may remain in the first part; its number
    // ends at the first of them.
    const std::size_t firstDigits = first.find_first_not_of("0123456789");
    return {integer(first.substr(0, firstDigits)), Value::toInt32(Value::textToNumber(rest))};
}

}  // namespace

int NewMath::compareQuestsId(std::string_view id1, std::string_view id2, std::string_view separator) {
    const auto a = questNumbers(id1, separator);
    const auto b = questNumbers(id2, separator);
    // The second number decides only between equal first ones: 2.1 is beyond 1.9.
    if (a.first != b.first) return a.first > b.first ? 1 : -1;
    if (a.second != b.second) return a.second > b.second ? 1 : -1;
    return 0;
}

double NewMath::getLen2Points(const PointImt& startPoint, const PointImt& endPoint) {
    return std::hypot(endPoint.x() - startPoint.x(), endPoint.y() - startPoint.y());
}

}  // namespace game
