#pragma once

#include <string>
#include <string_view>

namespace game {

// The pictures of the right panel's icons are named by the project files. A name is
// taken only as a relative path of plain segments below the storage folder: no "..",
// no "." segment, no leading "/", no scheme, no backslash and no "{=" template; an offer
// picture may also be an https address.
struct IconPicturePath {
    static bool plainRelative(std::string_view path);
    static bool httpsAddress(std::string_view path);
};

}  // namespace game
