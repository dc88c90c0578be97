#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "OutputFiles.h"

namespace content {

// The bitmap font of the room's score panel: the clock ("02:05"), the found-items
// counter ("3 / 8") and the signed amounts ("+30", "-5"), in the bold Bebas Neue the
// rest of the interface uses. The game loads it as "common/fonts/RoomScore.fnt" with its
// picture "RoomScore.png" from the application folder.
struct RoomScoreFont {
    static inline const std::string NAME = "RoomScore";
    static inline const std::string CHARACTERS = "0123456789 +-/:";
    static constexpr int SIZE = 48;
    static inline const std::string FONT_FILE = "bebas-neue/BebasNeue-Bold.otf";
    static inline const std::string FONT_PACKAGE = "fonts-bebas-neue";

    // Where the installed font files are looked for, in order: the folders the game
    // itself takes its faces from.
    static std::vector<std::filesystem::path> fontFolders();
    // The description and the picture, to be written into `folder`. Fails with a
    // core::Error when the font file is in none of `fontFolders` or cannot be drawn.
    static std::vector<OutputFile> files(const std::filesystem::path& folder,
                                         const std::vector<std::filesystem::path>& fontFolders);
};

}  // namespace content
