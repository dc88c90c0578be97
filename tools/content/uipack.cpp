// kestrova-uipack: builds UI packs from authoring descriptions (docs/ui-packs.md).
//   kestrova-uipack INPUT.json OUTPUT.zip
#include <iostream>

#include "CairoSurface.h"
#include "OutputFiles.h"
#include "RoomScoreFont.h"
#include "UIPackBuilder.h"
#include "platform/core/Error.h"

namespace {

int run(const char* input, const char* output) {
    try {
        // The font folders come from RoomScoreFont rather than from the command line. The pack is
        // complete in memory before writing starts, so a failed build leaves the old output in
        // place.
        content::writeFilesAtomically(
            {{output, content::UIPackBuilder::buildFile(input, content::RoomScoreFont::fontFolders())}});
        return 0;
    } catch (const platform::core::Error& e) {
        std::cerr << "kestrova-uipack: " << e.message() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "kestrova-uipack: " << e.what() << "\n";
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kestrova-uipack INPUT.json OUTPUT.zip\n";
        return 2;
    }
    // Exceptions end inside run as status 1, which lets the release below happen after a failed
    // build too.
    const int status = run(argv[1], argv[2]);
    content::releaseDrawingCaches();
    return status;
}
