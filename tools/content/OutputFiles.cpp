/*
 * Turns a list of paths and bytes into files in two passes, each content to a .part file first and
 * the renames after that.
 */
#include "OutputFiles.h"

#include <fstream>

#include "platform/core/Error.h"

namespace content {

namespace fs = std::filesystem;

namespace {

fs::path partialOf(const fs::path& path) {
    return path.string() + ".part";
}

void removeQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

void writeWhole(const OutputFile& file) {
    const fs::path partial = partialOf(file.path);
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.bytes.data()),
              static_cast<std::streamsize>(file.bytes.size()));
    // Closing flushes the buffer, so a full disk shows up in the stream state tested next.
    out.close();
    if (!out) throw platform::core::Error(partial.string() + ": cannot be written");
}

}  // namespace

void writeFilesAtomically(const std::vector<OutputFile>& files) {
    try {
        for (const OutputFile& file : files) {
            if (file.path.has_parent_path()) fs::create_directories(file.path.parent_path());
            writeWhole(file);
        }
        // Paths must differ: two equal ones share a .part file, and the second rename would find
        // it gone.
        for (const OutputFile& file : files) fs::rename(partialOf(file.path), file.path);
    } catch (...) {
        for (const OutputFile& file : files) removeQuietly(partialOf(file.path));
        throw;
    }
}

}  // namespace content
