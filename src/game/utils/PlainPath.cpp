/*
 * Checks a path segment by segment against a fixed set of characters, and stops at the first
 * segment that fails.
 */
#include "game/utils/PlainPath.h"

namespace game {

bool PlainPath::isPlainSegment(std::string_view segment) {
    if (segment.find_first_not_of('.') == std::string_view::npos) return false;  // empty, "." or ".."
    for (const char c : segment) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '_' || c == '~' || c == '+' || c == '-';
        if (!plain) return false;
    }
    return true;
}

bool PlainPath::isPlainRelative(std::string_view path) {
    while (true) {
        const size_t slash = path.find('/');
        if (!isPlainSegment(path.substr(0, slash))) return false;
        // The rest after a slash is always checked, so "a/", "/a" and "a//b" each fail on an empty
        // segment.
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

}  // namespace game
