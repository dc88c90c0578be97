// kestrova-roompack: builds a room's pack and its shadows pack from a room description.
//   kestrova-roompack INPUT.json ROOM.zip SHADOWS.zip
#include <iostream>

#include "CairoSurface.h"
#include "OutputFiles.h"
#include "RoomBuilder.h"
#include "platform/core/Error.h"

namespace {

int run(const char* input, const char* room, const char* shadows) {
    try {
        // One description yields both packs, and both exist in memory before either is written. An
        // error while building therefore leaves the two old files as they were, still matching
        // each other.
        auto packs = content::RoomBuilder::buildFile(input);
        content::writeFilesAtomically({{room, std::move(packs.room)}, {shadows, std::move(packs.shadows)}});
        return 0;
    } catch (const platform::core::Error& e) {
        std::cerr << "kestrova-roompack: " << e.message() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "kestrova-roompack: " << e.what() << "\n";
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: kestrova-roompack INPUT.json ROOM.zip SHADOWS.zip\n";
        return 2;
    }
    // run catches the exceptions and returns 0 or 1, so the drawing caches are released after a
    // failure too.
    const int status = run(argv[1], argv[2], argv[3]);
    content::releaseDrawingCaches();
    return status;
}
