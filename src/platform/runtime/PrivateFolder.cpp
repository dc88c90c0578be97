/*
 * Makes a missing folder with its parents, then narrows the folder itself to owner access; an
 * empty path does nothing.
 */
#include "platform/runtime/PrivateFolder.h"

namespace platform::runtime {

namespace fs = std::filesystem;

void createPrivateFolder(const fs::path& folder, std::error_code& error) {
    error.clear();
    if (folder.empty() || fs::exists(folder, error)) return;
    fs::create_directories(folder, error);
    if (!error) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
}

}  // namespace platform::runtime
