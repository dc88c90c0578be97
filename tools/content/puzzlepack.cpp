// kestrova-puzzlepack: builds puzzle packs from descriptions.
//   kestrova-puzzlepack INPUT.json OUTPUT.zip
#include <iostream>

#include "CairoSurface.h"
#include "OutputFiles.h"
#include "PuzzlePackBuilder.h"
#include "platform/core/Error.h"

namespace {

int run(const char* input, const char* output) {
    try {
        // The pack is built in full before the write starts, so a description that fails to build
        // leaves an existing output file as it was.
        content::writeFilesAtomically({{output, content::PuzzlePackBuilder::buildFile(input)}});
        return 0;
    } catch (const platform::core::Error& e) {
        std::cerr << "kestrova-puzzlepack: " << e.message() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "kestrova-puzzlepack: " << e.what() << "\n";
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kestrova-puzzlepack INPUT.json OUTPUT.zip\n";
        return 2;
    }
    // run reports exceptions itself and returns 0 or 1, so the caches are released on both paths.
    // Status 2 is kept for wrong usage.
    const int status = run(argv[1], argv[2]);
    content::releaseDrawingCaches();
    return status;
}
