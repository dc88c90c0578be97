#pragma once

#include <filesystem>
#include <string>

#include "devserver/ApiCall.h"

namespace devserver {

// The asset server's files: a folder served read-only under the production asset
// path. A name that is not a plain relative path, or that leads out of the folder, is
// not found, like a missing file.
class AssetFolder {
public:
    static constexpr const char* PATH = "/quennet/assets_production/";

    explicit AssetFolder(std::filesystem::path folder) : _folder(std::move(folder)) {}

    static bool isAssetPath(const std::string& path) { return path.rfind(PATH, 0) == 0; }
    // The answer for a request path under PATH.
    ApiAnswer serve(const std::string& path) const;

private:
    std::filesystem::path _folder;
};

}  // namespace devserver
