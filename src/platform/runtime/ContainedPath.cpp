/*
 * Checks a relative path in two stages before joining it to a root folder. `refusal` looks at the
 * text alone and touches no disk; `isInside` then asks the file system where the joined path
 * really leads, which catches a symbolic link that the text cannot show. `resolve` runs both and
 * throws on either.
 */
#include "platform/runtime/ContainedPath.h"

#include <system_error>

#include "platform/core/Error.h"

namespace platform::runtime {

namespace fs = std::filesystem;

std::string ContainedPath::refusal(std::string_view relative) {
    if (relative.empty()) return "the path is empty";
    if (relative.front() == '/') return "the path is absolute";
    if (relative.size() >= 2 && relative[1] == ':') return "the path names a drive";
    for (const char c : relative) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '\\') return "the path holds a backslash";
        if (code < 0x20 || code == 0x7f) return "the path holds a control character";
    }
    size_t start = 0;
    for (;;) {
        // For "a/b/" the segments are "a", "b" and a last empty one, which ends the loop; in
        // "a//b" the empty segment still has a slash after it and is refused.
        const size_t end = relative.find('/', start);
        const std::string_view segment =
            relative.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // One trailing slash names a folder; any other empty segment is refused.
        if (segment.empty() && end == std::string_view::npos && start > 0) break;
        if (segment.empty()) return "the path has an empty segment";
        if (segment == "." || segment == "..")
            return "the path has a \"" + std::string(segment) + "\" segment";
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {};
}

bool ContainedPath::isInside(const fs::path& root, const fs::path& path) {
    std::error_code error;
    // Both paths are made canonical so that they can be compared name by name. A path that cannot
    // be worked out counts as outside.
    const fs::path base = fs::weakly_canonical(root, error);
    if (error) return false;
    const fs::path target = fs::weakly_canonical(path, error);
    if (error) return false;
    auto b = base.begin();
    auto t = target.begin();
    // Whole names are compared, not characters: "/data/application" is not inside "/data/app",
    // though the text begins the same.
    for (; b != base.end(); ++b, ++t) {
        // weakly_canonical keeps a trailing empty element for a path ending in "/".
        if (b->empty()) continue;
        if (t == target.end() || *b != *t) return false;
    }
    return true;
}

fs::path ContainedPath::resolve(const fs::path& root, std::string_view relative) {
    const std::string why = refusal(relative);
    // The message shows the path only up to a NUL.
    const std::string shown(relative.substr(0, relative.find('\0')));
    if (!why.empty()) throw core::Error("the path \"" + shown + "\" is refused: " + why);
    fs::path path = root / fs::path(std::string(relative));
    if (!isInside(root, path))
        throw core::Error("the path \"" + shown + "\" is refused: it leads outside " + root.string());
    return path;
}

}  // namespace platform::runtime
