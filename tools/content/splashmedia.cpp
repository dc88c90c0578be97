// kestrova-splashmedia: makes the waiting splash's logo, the tunes and tones and the drawn
// pictures; with PACK_SOURCES also the pictures, music and ambience of the storage packs.
//   kestrova-splashmedia APP_FOLDER [PACK_SOURCES]
#include "SplashMedia.h"

#include <iostream>

#include "CairoSurface.h"
#include "OutputFiles.h"
#include "SoundLinkTones.h"
#include "platform/core/Error.h"

namespace {

int run(const char* folder, const char* packSources) {
    try {
        std::vector<content::OutputFile> files = content::SplashMedia::files(folder);
        for (content::OutputFile& file : content::SoundLinkTones::files(folder))
            files.push_back(std::move(file));
        if (packSources) {
            for (content::OutputFile& file : content::SplashMedia::packFiles(packSources))
                files.push_back(std::move(file));
            for (content::OutputFile& file : content::SoundLinkTones::packFiles(packSources))
                files.push_back(std::move(file));
        }
        content::writeFilesAtomically(files);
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
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: kestrova-splashmedia APP_FOLDER [PACK_SOURCES]\n";
        return 2;
    }
    const int status = run(argv[1], argc == 3 ? argv[2] : nullptr);
    content::releaseDrawingCaches();
    return status;
}
