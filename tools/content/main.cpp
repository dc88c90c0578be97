// kestrova-animpack: builds animation packs from authoring descriptions.
//   kestrova-animpack INPUT.json OUTPUT.zip
#include <filesystem>
#include <fstream>
#include <iostream>

#include "AnimationBuilder.h"
#include "platform/core/Error.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kestrova-animpack INPUT.json OUTPUT.zip\n";
        return 2;
    }
    const std::filesystem::path output = argv[2];
    try {
        const auto bytes = content::AnimationBuilder::buildFile(argv[1]);
        if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path());
        // Written beside and renamed, so a failed run never leaves half a pack.
        const std::filesystem::path partial = output.string() + ".part";
        {
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out) throw platform::core::Error(partial.string() + ": cannot be written");
        }
        std::filesystem::rename(partial, output);
    } catch (const platform::core::Error& e) {
        std::cerr << "kestrova-animpack: " << e.message() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "kestrova-animpack: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
