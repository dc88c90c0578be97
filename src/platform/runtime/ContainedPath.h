#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::runtime {

// A file or folder named by a relative path from outside (a content address, a pack
// id, a zip member name) that must stay inside one folder. The path is taken segment
// by segment ("/" separates them): an empty path, an absolute one, a drive letter, a
// backslash, a NUL or control character, an empty, "." or ".." segment are refused, and
// so is a path that leaves the folder once symbolic links are followed.
class ContainedPath {
public:
    // Why the relative path is refused, or an empty text when its segments are fine.
    static std::string refusal(std::string_view relative);
    // The path of `relative` inside `root`. Throws core::Error naming the relative path
    // when it is refused or leads outside `root`.
    static std::filesystem::path resolve(const std::filesystem::path& root, std::string_view relative);
    // Whether `path` (links followed, a missing tail allowed) lies inside `root`.
    static bool isInside(const std::filesystem::path& root, const std::filesystem::path& path);
};

}  // namespace platform::runtime
