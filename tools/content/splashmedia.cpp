// kestrova-splashmedia: makes the waiting splash's logo and the two tunes of the start.
//   kestrova-splashmedia APP_FOLDER
#include "SplashMedia.h"

#include <iostream>

#include "CairoSurface.h"
#include "OutputFiles.h"
#include "platform/core/Error.h"

namespace {

int run(const char* folder) {
    try {
        content::writeFilesAtomically(content::SplashMedia::files(folder));
        return 0;
    } catch (const platform::core::Error& e) {
        std::cerr << "kestrova-splashmedia: " << e.message() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "kestrova-splashmedia: " << e.what() << "\n";
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kestrova-splashmedia APP_FOLDER\n";
        return 2;
    }
    const int status = run(argv[1]);
    content::releaseDrawingCaches();
    return status;
}
