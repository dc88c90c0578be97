#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace content {

// What a bitmap font is made of: the glyphs of `characters` (ASCII) drawn from the font
// file at `size` pixels to the em.
struct BitmapFontRecipe {
    std::filesystem::path fontFile;
    int size = 0;
    std::string characters;
    std::string pictureName;  // the picture's file name, which the description names as its page
};

struct BitmapFontFiles {
    std::string description;       // AngelCode BMFont, the XML layout
    std::vector<uint8_t> picture;  // PNG
};

// Draws the glyphs in white (the text colour tints them), packs them in rows on one
// picture and describes each glyph's rectangle, offsets and advance. The same recipe
// gives the same bytes. Fails with a core::Error for a font file FreeType cannot read,
// a character the font has no glyph for, or a glyph wider than the picture.
BitmapFontFiles makeBitmapFont(const BitmapFontRecipe& recipe);

// The first of `folders` that holds `relative`; fails with a core::Error that names the
// folders searched and the Debian package that brings the file.
std::filesystem::path findFontFile(const std::string& relative, const std::string& package,
                                   const std::vector<std::filesystem::path>& folders);

}  // namespace content
