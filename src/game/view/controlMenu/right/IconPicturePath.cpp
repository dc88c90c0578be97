/*
 * Judges a picture's name by its text alone, without looking at the disk or the network. No name
 * passes both checks, since plainRelative refuses any colon and httpsAddress requires one.
 */
#include "game/view/controlMenu/right/IconPicturePath.h"

namespace game {

bool IconPicturePath::plainRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find("{=") != std::string_view::npos ||
        path.find(':') != std::string_view::npos || path.find('\\') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound includes the length itself, so that "a/" leaves an empty last segment and is
    // refused.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

bool IconPicturePath::httpsAddress(std::string_view path) {
    constexpr std::string_view SCHEME = "https://";
    if (path.substr(0, SCHEME.size()) != SCHEME || path.size() == SCHEME.size()) return false;
    const std::string_view rest = path.substr(SCHEME.size());
    // The length check above guarantees that front() has a character to read.
    return rest.find_first_of(" \t\r\n\\") == std::string_view::npos && rest.front() != '/';
}

}  // namespace game
