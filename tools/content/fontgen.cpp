// kestrova-fontgen: draws the room score's bitmap font into the application folder.
//   kestrova-fontgen OUTPUT_FOLDER      (writes RoomScore.fnt and RoomScore.png there)
#include <iostream>

#include "CairoSurface.h"
#include "OutputFiles.h"
#include "RoomScoreFont.h"
#include "platform/core/Error.h"

namespace {

int run(const char* folder) {
    try {
        content::writeFilesAtomically(
            content::RoomScoreFont::files(folder, content::RoomScoreFont::fontFolders()));
        return 0;
    } catch (const platform::core::Error& e) {
        std::cerr << "kestrova-fontgen: " << e.message() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "kestrova-fontgen: " << e.what() << "\n";
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kestrova-fontgen OUTPUT_FOLDER\n";
        return 2;
    }
    const int status = run(argv[1]);
    content::releaseDrawingCaches();
    return status;
}
