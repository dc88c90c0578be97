#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "OutputFiles.h"

namespace content {

// One pack of the asset server: its zip's name (also its entry's name without ".zip"),
// whether the first start needs it, and the folders whose files it holds, each file
// under its path inside its folder.
struct AssetPackSpec {
    std::string src;
    bool needForFirstStart = true;
    std::vector<std::filesystem::path> folders;
};

// The asset server's folder: each pack as a zip (its members sorted by name, so the
// same files always give the same bytes) and the pack list "assetsLib.xml" with each
// pack's name, src, hash (the SHA-256 of the zip, in hex), size (the zip's bytes) and
// first-start flag, in the order given. A folder that does not exist adds nothing; a
// file named twice fails.
std::vector<OutputFile> buildAssetFolder(const std::filesystem::path& out,
                                         const std::vector<AssetPackSpec>& packs);

// The hex SHA-256 of the bytes.
std::string sha256Hex(const std::vector<uint8_t>& bytes);

}  // namespace content
