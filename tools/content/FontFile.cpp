/*
 * Opens a font through FreeType and ties the FreeType objects to the cairo face as user data, so
 * that the face's last release frees them. Until that succeeds, each failure path frees them
 * before throwing.
 */
#include "FontFile.h"

#include <cairo-ft.h>

#include "platform/core/Error.h"

namespace content {

using platform::core::Error;

namespace {

struct FreeTypeFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

void closeFreeTypeFace(void* data) {
    auto* owned = static_cast<FreeTypeFace*>(data);
    // The face goes before its library; it is null when the file could not be opened.
    if (owned->face) FT_Done_Face(owned->face);
    FT_Done_FreeType(owned->library);
    delete owned;
}

const cairo_user_data_key_t FREETYPE_FACE_KEY{};

}  // namespace

FontFile::FontFile(const std::filesystem::path& file) {
    auto* owned = new FreeTypeFace;
    if (FT_Init_FreeType(&owned->library) != 0) {
        delete owned;
        throw Error("FreeType cannot be started");
    }
    if (FT_New_Face(owned->library, file.c_str(), 0, &owned->face) != 0) {
        owned->face = nullptr;
        closeFreeTypeFace(owned);
        throw Error(file.string() + ": not a font file FreeType can read");
    }
    _freeType = owned->face;
    _face = cairo_ft_font_face_create_for_ft_face(_freeType, 0);
    if (cairo_font_face_set_user_data(_face, &FREETYPE_FACE_KEY, owned, closeFreeTypeFace) !=
        CAIRO_STATUS_SUCCESS) {
        // The callback was not attached, so destroying the cairo face leaves the FreeType objects
        // to be freed here.
        cairo_font_face_destroy(_face);
        closeFreeTypeFace(owned);
        throw Error(file.string() + ": cairo cannot use the font");
    }
}

FontFile::~FontFile() {
    cairo_font_face_destroy(_face);
}

}  // namespace content
