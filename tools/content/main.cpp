// kestrova-animpack: builds animation packs from authoring descriptions.
//   kestrova-animpack INPUT.json OUTPUT.zip
#include <filesystem>
#include <fstream>
#include <iostream>

#include "AnimationBuilder.h"
#include "CairoSurface.h"
#include "platform/core/Error.h"

namespace {

// Written beside and renamed, so a failed run never leaves half a pack.
void writeAtomically(const std::filesystem::path& output, const std::vector<uint8_t>& bytes) {
    // A bare name such as "pack.zip" has no parent, and there is then no folder to create.
    if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path());
    // "out/a.zip" is first written as "out/a.zip.part". Staying in the same folder keeps the
    // rename within one file system, where it can replace the old pack in one step.
    const std::filesystem::path partial = output.string() + ".part";
    {
        // The inner block ends the stream's life, so its buffer is flushed and the file closed
        // before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            out.close();
            std::filesystem::remove(partial);
            throw platform::core::Error(partial.string() + ": cannot be written");
        }
    }
    std::filesystem::rename(partial, output);
}

// Turns exceptions into a message on stderr and exit status 1, so main gets a status back and can
// still release the drawing caches.
int run(const char* input, const char* output) {
    try {
        writeAtomically(output, content::AnimationBuilder::buildFile(input));
        return 0;
    } catch (const platform::core::Error& e) {
        std::cerr << "kestrova-animpack: " << e.message() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "kestrova-animpack: " << e.what() << "\n";
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kestrova-animpack INPUT.json OUTPUT.zip\n";
        return 2;
    }
    // The status is kept while the caches are released, after a failed build as well as a good
    // one.
    const int status = run(argv[1], argv[2]);
    content::releaseDrawingCaches();
    return status;
}
