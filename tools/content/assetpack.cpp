// kestrova-assetpack: builds the asset server's folder, its packs and "assetsLib.xml".
//   kestrova-assetpack OUT_DIR [--deferred] PACK.zip FOLDER... [--pack [--deferred] PACK.zip FOLDER...]...
#include <cstring>
#include <iostream>

#include "AssetPacks.h"
#include "platform/core/Error.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: kestrova-assetpack OUT_DIR [--deferred] PACK.zip FOLDER... [--pack ...]...\n";
        return 2;
    }
    std::vector<content::AssetPackSpec> packs;
    // True while the next word opens a new pack. For "out --deferred a.zip f1 f2 --pack b.zip f3"
    // the loop makes a deferred a.zip with the folders f1 and f2, then b.zip with f3.
    bool fresh = true;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--pack") {
            // Only the flag is set, so a trailing "--pack" adds no empty pack.
            fresh = true;
            continue;
        }
        if (fresh) {
            packs.emplace_back();
            fresh = false;
            if (word == "--deferred") {
                packs.back().needForFirstStart = false;
                // With no word left the pack keeps an empty name, which the check below rejects.
                if (++i == argc) break;
            }
            packs.back().src = argv[i];
            continue;
        }
        packs.back().folders.emplace_back(word);
    }
    try {
        // All names are checked before anything is built. The shortest that passes has five
        // characters, such as "a.zip"; ".zip" alone fails.
        for (const auto& pack : packs)
            if (pack.src.size() < 5 || pack.src.compare(pack.src.size() - 4, 4, ".zip") != 0)
                throw platform::core::Error("a pack is named NAME.zip, not \"" + pack.src + "\"");
        content::writeFilesAtomically(content::buildAssetFolder(argv[1], packs));
        return 0;
    } catch (const platform::core::Error& e) {
        std::cerr << "kestrova-assetpack: " << e.message() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "kestrova-assetpack: " << e.what() << "\n";
    }
    return 1;
}
