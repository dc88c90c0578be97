#pragma once

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>

namespace content {

// A font file opened through FreeType as a cairo font face. The cairo face owns the
// FreeType face and its library and frees them with its last user, so a scaled font made
// from it may outlive this object.
class FontFile {
public:
    // Fails with a core::Error naming the file when FreeType or cairo cannot use it.
    explicit FontFile(const std::filesystem::path& file);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    cairo_font_face_t* face() const { return _face; }
    // Valid while the cairo face lives.
    FT_Face freeType() const { return _freeType; }
    // 0 when the font has no glyph for the character.
    unsigned long glyphIndex(unsigned long character) const {
        return FT_Get_Char_Index(_freeType, character);
    }

private:
    cairo_font_face_t* _face = nullptr;
    FT_Face _freeType = nullptr;
};

}  // namespace content
