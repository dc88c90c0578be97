#pragma once

#include <filesystem>
#include <system_error>

namespace platform::runtime {

// Creates a folder (and its missing parents) that only its owner may enter: the
// storage folder holds the device account's secret. A folder that already exists is
// left as it is.
void createPrivateFolder(const std::filesystem::path& folder, std::error_code& error);

}  // namespace platform::runtime
