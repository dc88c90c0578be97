/*
 * Answers the questions about a text child's format from a name-to-text table, converting at each
 * call, so the stored entries stay raw and unscaled. A missing entry never fails: it reads as
 * false, empty, not-a-number or 0.
 */
#include "game/model/assets/keyframeData/TextChildFormat.h"

#include <cmath>
#include <limits>

#include "platform/core/Value.h"

namespace game {

bool TextChildFormat::flag(const std::string& name) const {
    const auto found = _entries.find(name);
    return found != _entries.end() && !found->second.empty();
}

std::string TextChildFormat::entry(const std::string& name) const {
    const auto found = _entries.find(name);
    return found == _entries.end() ? std::string() : found->second;
}

double TextChildFormat::size() const {
    const auto found = _entries.find("size");
    if (found == _entries.end()) return std::numeric_limits<double>::quiet_NaN();
    return platform::core::Value::textToNumber(found->second) * _m;
}

uint32_t TextChildFormat::fillColor() const {
    const auto found = _entries.find("fillColor");
    // A single character can only be the skipped prefix, so it gives black as well.
    if (found == _entries.end() || found->second.size() < 2) return 0;
    // The leading hexadecimal digits; a colour keeps its low 32 bits.
    uint32_t colour = 0;
    for (size_t i = 1; i < found->second.size(); ++i) {
        const char c = found->second[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        // Each digit moves the earlier ones up four bits: "#1f" gives 1, then 0x1F. A ninth digit
        // pushes the first out.
        colour = (colour << 4) | static_cast<uint32_t>(digit);
    }
    return colour;
}

}  // namespace game
