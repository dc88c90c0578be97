/*
 * Turns a number or a date text into a time in milliseconds, and gives nullopt for input it cannot
 * read completely. The text is read from left to right through one shared position, which
 * readNumber and expect advance on success. Date and clock ranges are checked after the whole text
 * is read, just before the conversion.
 */
#include "game/model/MaintenanceTime.h"

#include <cctype>
#include <cmath>
#include <string>

#include "platform/core/Clock.h"

namespace game {

namespace {

bool readNumber(const std::string& text, size_t& at, size_t digits, int& out) {
    // Exactly this many digits are needed, so a month written "3" fails where "03" passes.
    if (at + digits > text.size()) return false;
    out = 0;
    for (size_t i = 0; i < digits; ++i) {
        const char c = text[at + i];
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        out = out * 10 + (c - '0');
    }
    at += digits;
    return true;
}

bool expect(const std::string& text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

bool isLeapYear(int year) {
    // By this rule 2000 is a leap year and 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : DAYS[month - 1];
}

}  // namespace

std::optional<double> parseMaintenanceTime(const platform::core::Value& value) {
    if (value.isNumber()) {
        const double ms = value.asNumber();
        if (!std::isfinite(ms)) return std::nullopt;
        return ms;
    }
    if (!value.isText()) return std::nullopt;
    const std::string& text = value.asText();
    size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millis = 0;
    if (!readNumber(text, at, 4, year) || !expect(text, at, '-') || !readNumber(text, at, 2, month) ||
        !expect(text, at, '-') || !readNumber(text, at, 2, day))
        return std::nullopt;
    if (at >= text.size() || (text[at] != 'T' && text[at] != ' ')) return std::nullopt;
    ++at;
    if (!readNumber(text, at, 2, hour) || !expect(text, at, ':') || !readNumber(text, at, 2, minute))
        return std::nullopt;
    if (at < text.size() && text[at] == ':') {
        ++at;
        if (!readNumber(text, at, 2, second)) return std::nullopt;
        if (at < text.size() && text[at] == '.') {
            ++at;
            // The fraction needs three digits: ".250" is 250 ms, while ".5" is refused.
            if (!readNumber(text, at, 3, millis)) return std::nullopt;
        }
    }
    // Text without a zone keeps offset 0 and so reads the same as text ending in "Z".
    int offsetMinutes = 0;
    if (at < text.size()) {
        const char sign = text[at++];
        if (sign == 'Z') {
        } else if (sign == '+' || sign == '-') {
            int oh = 0, om = 0;
            if (!readNumber(text, at, 2, oh) || !expect(text, at, ':') || !readNumber(text, at, 2, om) ||
                oh > 23 || om > 59)
                return std::nullopt;
            offsetMinutes = (sign == '+' ? 1 : -1) * (oh * 60 + om);
        } else {
            return std::nullopt;
        }
    }
    // The month is tested before daysInMonth uses it as an array index.
    if (at != text.size() || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // The offset is subtracted: 12:00+02:00 has offset 120 and becomes 10:00 UTC.
    const int64_t days = platform::core::daysFromCivil(year, month, day);
    return static_cast<double>(days) * 86400000.0 + hour * 3600000.0 + minute * 60000.0 + second * 1000.0 +
           millis - offsetMinutes * 60000.0;
}

}  // namespace game
