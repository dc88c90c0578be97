// kestrova-videopack: draws and encodes the story's films, one MP4 a description.
//   kestrova-videopack DESCRIPTION.json OUT.mp4 [DESCRIPTION.json OUT.mp4]...
#include <filesystem>
#include <iostream>

#include "CairoSurface.h"
#include "DescriptionFile.h"
#include "OutputFiles.h"
#include "VideoBuilder.h"
#include "platform/core/Error.h"

int main(int argc, char** argv) {
    // The program name and whole pairs make an odd count: two films give argc 5. An even count
    // means a description without its output.
    if (argc < 3 || argc % 2 == 0) {
        std::cerr << "usage: kestrova-videopack DESCRIPTION.json OUT.mp4 [DESCRIPTION.json OUT.mp4]...\n";
        return 2;
    }
    try {
        std::vector<content::OutputFile> files;
        for (int i = 1; i + 1 < argc; i += 2) {
            const std::filesystem::path input = argv[i];
            // The bare file name goes along to name the description in errors: "films/dawn.json"
            // is reported as "dawn.json".
            files.push_back({argv[i + 1], content::VideoBuilder::build(content::readDescriptionFile(input),
                                                                       input.filename().string())});
        }
        // Writing starts once every film is encoded, so one bad description leaves all outputs
        // untouched. The price is that all the films are held in memory together.
        content::writeFilesAtomically(files);
        content::releaseDrawingCaches();
        return 0;
    } catch (const platform::core::Error& e) {
        std::cerr << "kestrova-videopack: " << e.message() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "kestrova-videopack: " << e.what() << "\n";
    }
    return 1;
}
