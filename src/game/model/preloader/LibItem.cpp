#include "game/model/preloader/LibItem.h"

#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>

namespace game {

namespace {

// A decimal number, as the list writes it; anything unreadable is 0.
double readSize(const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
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
    static const std::string ZIP = ".zip";
    if (src.size() <= ZIP.size() || src.compare(src.size() - ZIP.size(), ZIP.size(), ZIP) != 0) return false;
    size_t start = 0;
    while (start <= src.size()) {
        const size_t slash = src.find('/', start);
        const size_t end = slash == std::string::npos ? src.size() : slash;
        const std::string segment = src.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (const char c : segment)
            if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // The last segment is more than its extension.
    const size_t last = src.rfind('/');
    return src.size() - (last == std::string::npos ? 0 : last + 1) > ZIP.size();
}

std::string LibItem::folder() const {
    const size_t dot = _src.rfind('.');
    return dot == std::string::npos ? _src : _src.substr(0, dot);
}

}  // namespace game
