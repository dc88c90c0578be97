/*
 * Turns an installed font file into a bitmap font, returned as two in-memory files: description
 * and picture.
 */
#include "RoomScoreFont.h"

#include "BitmapFontMaker.h"

namespace content {

std::vector<std::filesystem::path> RoomScoreFont::fontFolders() {
    return {"/usr/share/fonts/truetype", "/usr/share/fonts/opentype"};
}

std::vector<OutputFile> RoomScoreFont::files(const std::filesystem::path& folder,
                                             const std::vector<std::filesystem::path>& fontFolders) {
    // The picture name given here matches the one returned below, so change both together.
    const BitmapFontRecipe recipe{findFontFile(FONT_FILE, FONT_PACKAGE, fontFolders), SIZE, CHARACTERS,
                                  NAME + ".png"};
    // Not const, so that the picture's bytes can be moved out rather than copied.
    BitmapFontFiles font = makeBitmapFont(recipe);
    return {
        {folder / (NAME + ".fnt"), std::vector<uint8_t>(font.description.begin(), font.description.end())},
        {folder / (NAME + ".png"), std::move(font.picture)}};
}

}  // namespace content
