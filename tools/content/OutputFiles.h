#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace content {

struct OutputFile {
    std::filesystem::path path;
    std::vector<uint8_t> bytes;
};

// Writes every file beside its place first and renames them all when each is written
// whole, so a failed run leaves no half-written output. Fails with a core::Error (or a
// filesystem error for a folder that cannot be made) naming the path.
void writeFilesAtomically(const std::vector<OutputFile>& files);

}  // namespace content
