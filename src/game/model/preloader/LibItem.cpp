/*
 * Reads a pack entry from its XML element and derives from its path whether it may be used and
 * which folder it maps to. Missing attributes read as empty text, so a bare element still gives an
 * item.
 */
#include "game/model/preloader/LibItem.h"

#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>
#include <string_view>

#include "game/utils/PlainPath.h"

namespace game {

namespace {

// A decimal number, as the list writes it; anything unreadable is 0.
double readSize(const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // "12abc" reads as 12, since only the start must be numeric; "abc", "-5" and "inf" give 0.
    if (end == text || !std::isfinite(value) || value < 0) return 0;
    return value;
}

}  // namespace

LibItem::LibItem(const pugi::xml_node& element)
    : _name(element.attribute("name").value()),
      _src(element.attribute("src").value()),
      _hash(element.attribute("hash").value()),
      _needForFirstStart(std::string(element.attribute("needForFirstStart").value()) == "true"),
      _size(readSize(element.attribute("size").value())) {}

bool LibItem::isSafeSrc(const std::string& src) {
    static constexpr std::string_view ZIP = ".zip";
    if (!src.ends_with(ZIP)) return false;
    // The last segment is more than its extension.
    const size_t last = src.rfind('/');
    // For "packs/x.zip" the last segment has 5 characters and passes; for "packs/.zip" it has 4
    // and fails.
    if (src.size() - (last == std::string::npos ? 0 : last + 1) <= ZIP.size()) return false;
    return PlainPath::isPlainRelative(src);
}

std::string LibItem::folder() const {
    const size_t dot = _src.rfind('.');
    return dot == std::string::npos ? _src : _src.substr(0, dot);
}

}  // namespace game
