/*
 * Turns a font file and a string of characters into a PNG sheet of white glyphs and the XML that
 * locates them. makeBitmapFont opens the font once, measures each character into a PlacedGlyph,
 * then lets pack choose positions and the picture's height. The same list feeds describe and draw,
 * which is what keeps text and pixels in agreement. Packing must come before both, since measure
 * leaves x and y at 0.
 */
#include "BitmapFontMaker.h"

#include <cmath>
#include <sstream>

#include "CairoSurface.h"
#include "FontFile.h"
#include "platform/core/Error.h"

namespace content {

namespace fs = std::filesystem;
using platform::core::Error;

namespace {

constexpr int PICTURE_WIDTH = 256;
constexpr int PADDING = 1;  // clear pixels around each glyph inside its rectangle
constexpr int SPACING = 2;  // between rectangles and along the picture's edges

// A font file at one size, drawn without hinting so the glyphs keep their designed
// shapes and the output does not depend on hinting settings.
class ScaledFont {
public:
    ScaledFont(const fs::path& file, int size) {
        const FontFile font(file);
        // A borrowed pointer: FontFile is gone when the constructor ends, and from then on the
        // reference kept by _font holds the face alive.
        _face = font.freeType();
        cairo_matrix_t scale, device;
        cairo_matrix_init_scale(&scale, size, size);
        cairo_matrix_init_identity(&device);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        _font = cairo_scaled_font_create(font.face(), &scale, &device, options);  // holds the face
        cairo_font_options_destroy(options);
        // cairo reports failure through a status on the object it returns, not through null. The
        // destructor does not run when a constructor throws, so the object has to be released
        // here.
        if (cairo_scaled_font_status(_font) != CAIRO_STATUS_SUCCESS) {
            const std::string reason = cairo_status_to_string(cairo_scaled_font_status(_font));
            cairo_scaled_font_destroy(_font);
            throw Error(file.string() + ": cairo cannot use the font: " + reason);
        }
    }
    ~ScaledFont() { cairo_scaled_font_destroy(_font); }
    ScaledFont(const ScaledFont&) = delete;
    ScaledFont& operator=(const ScaledFont&) = delete;

    cairo_scaled_font_t* get() const { return _font; }
    std::string family() const { return _face->family_name ? _face->family_name : ""; }
    // Either sign is enough, so a style named "Bold Italic" counts even without the flag. The
    // search is case sensitive.
    bool bold() const {
        return (_face->style_flags & FT_STYLE_FLAG_BOLD) != 0 ||
               (_face->style_name && std::string(_face->style_name).find("Bold") != std::string::npos);
    }
    // 0 when the font has no glyph for the character.
    unsigned long glyphIndex(char c) const { return FT_Get_Char_Index(_face, static_cast<unsigned char>(c)); }

private:
    FT_Face _face = nullptr;  // owned by cairo through the font face
    cairo_scaled_font_t* _font = nullptr;
};

// One glyph's place on the picture and in a line of text.
struct PlacedGlyph {
    char character;
    unsigned long index;
    int x = 0, y = 0, width = 0, height = 0;  // the rectangle on the picture
    int xOffset = 0, yOffset = 0, xAdvance = 0;
    double originX = 0, originY = 0;  // the glyph's origin inside its rectangle
};

// Rounds the ink box outwards to whole pixels, then adds the clear border. With x_bearing 0.6 and
// width 7.1 the ink spans 0 to 8, which gives width 10, xOffset -1 and originX 1. With y_bearing
// -11.3, height 11.5 and baseline 14 it spans -12 to 1, which gives height 15, yOffset 1 and
// originY 13.
PlacedGlyph measure(const ScaledFont& font, char character, int baseline) {
    PlacedGlyph placed{character, font.glyphIndex(character)};
    if (placed.index == 0) throw Error(std::string("the font has no glyph for \"") + character + "\"");
    const cairo_glyph_t glyph{placed.index, 0, 0};
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(font.get(), &glyph, 1, &extents);
    placed.xAdvance = static_cast<int>(std::lround(extents.x_advance));
    // Width 0 is the sign by which pack and draw skip a blank. describe still lists it, because
    // its advance moves the pen.
    if (extents.width <= 0 || extents.height <= 0) return placed;  // a blank, such as the space
    const int left = static_cast<int>(std::floor(extents.x_bearing));
    const int top = static_cast<int>(std::floor(extents.y_bearing));
    const int right = static_cast<int>(std::ceil(extents.x_bearing + extents.width));
    const int bottom = static_cast<int>(std::ceil(extents.y_bearing + extents.height));
    placed.width = right - left + 2 * PADDING;
    placed.height = bottom - top + 2 * PADDING;
    placed.xOffset = left - PADDING;
    placed.yOffset = baseline + top - PADDING;
    placed.originX = PADDING - left;
    placed.originY = PADDING - top;
    return placed;
}

// Places the rectangles in rows from the top left; answers the picture's height.
int pack(std::vector<PlacedGlyph>& glyphs) {
    int x = SPACING, y = SPACING, rowHeight = 0;
    for (PlacedGlyph& glyph : glyphs) {
        if (glyph.width == 0) continue;
        if (glyph.width > PICTURE_WIDTH - 2 * SPACING)
            throw Error(std::string("the glyph \"") + glyph.character + "\" is wider than the picture");
        // The right edge needs its own gap: a glyph of 252 pixels, the widest allowed, just fits
        // at x 2 because 2 + 252 + 2 = 256. Otherwise a new row starts below the tallest glyph of
        // this one.
        if (x + glyph.width + SPACING > PICTURE_WIDTH) {
            x = SPACING;
            y += rowHeight + SPACING;
            rowHeight = 0;
        }
        glyph.x = x;
        glyph.y = y;
        x += glyph.width + SPACING;
        rowHeight = std::max(rowHeight, glyph.height);
    }
    // Rounds up to a power of two: a last row at y 26 with height 20 needs 48 pixels, so the
    // picture gets 64. When no glyph has ink, the sum and the height are both 4.
    int height = 1;
    while (height < y + rowHeight + SPACING) height *= 2;
    return height;
}

std::vector<uint8_t> draw(const ScaledFont& font, const std::vector<PlacedGlyph>& glyphs, int height) {
    const CairoSurface surface(PICTURE_WIDTH, height);
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_scaled_font(cr, font.get());
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    for (const PlacedGlyph& placed : glyphs) {
        if (placed.width == 0) continue;
        // cairo places a glyph by its origin on the baseline, not by a corner, so the origin found
        // by measure is added to the rectangle's corner.
        const cairo_glyph_t glyph{placed.index, placed.x + placed.originX, placed.y + placed.originY};
        cairo_show_glyphs(cr, &glyph, 1);
    }
    // The context keeps the first error of the calls above, so one check after the loop covers
    // them all.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS)
        throw Error(std::string("the glyphs cannot be drawn: ") + cairo_status_to_string(status));
    return surface.png();
}

// Meant for double-quoted attributes, which is why an apostrophe passes unchanged.
std::string escapeXml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string describe(const BitmapFontRecipe& recipe, const ScaledFont& font, int lineHeight, int baseline,
                     int pictureHeight, const std::vector<PlacedGlyph>& glyphs) {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\"?>\n<font>\n"
        << "  <info face=\"" << escapeXml(font.family()) << "\" size=\"" << recipe.size << "\" bold=\""
        << (font.bold() ? 1 : 0) << "\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"1\""
        << " aa=\"1\" padding=\"0,0,0,0\" spacing=\"" << SPACING << "," << SPACING << "\"/>\n"
        << "  <common lineHeight=\"" << lineHeight << "\" base=\"" << baseline << "\" scaleW=\""
        << PICTURE_WIDTH << "\" scaleH=\"" << pictureHeight << "\" pages=\"1\" packed=\"0\"/>\n"
        << "  <pages>\n    <page id=\"0\" file=\"" << escapeXml(recipe.pictureName) << "\"/>\n  </pages>\n"
        << "  <chars count=\"" << glyphs.size() << "\">\n";
    // The cast through unsigned char keeps a code above 127 from becoming a negative id where char
    // is signed; glyphIndex does the same for the lookup.
    for (const PlacedGlyph& g : glyphs)
        xml << "    <char id=\"" << static_cast<int>(static_cast<unsigned char>(g.character)) << "\" x=\""
            << g.x << "\" y=\"" << g.y << "\" width=\"" << g.width << "\" height=\"" << g.height
            << "\" xoffset=\"" << g.xOffset << "\" yoffset=\"" << g.yOffset << "\" xadvance=\"" << g.xAdvance
            << "\" page=\"0\" chnl=\"15\"/>\n";
    xml << "  </chars>\n</font>\n";
    return xml.str();
}

}  // namespace

BitmapFontFiles makeBitmapFont(const BitmapFontRecipe& recipe) {
    const ScaledFont font(recipe.fontFile, recipe.size);
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(font.get(), &extents);
    // Needed before the loop: measure uses it to turn offsets from the baseline into offsets from
    // the line's top.
    const int baseline = static_cast<int>(std::lround(extents.ascent));
    const int lineHeight = static_cast<int>(std::lround(extents.height));
    std::vector<PlacedGlyph> glyphs;
    for (const char c : recipe.characters) {
        try {
            glyphs.push_back(measure(font, c, baseline));
        } catch (const Error& e) {
            throw Error(recipe.fontFile.string() + ": " + e.message());
        }
    }
    const int height = pack(glyphs);
    return {describe(recipe, font, lineHeight, baseline, height, glyphs), draw(font, glyphs, height)};
}

fs::path findFontFile(const std::string& relative, const std::string& package,
                      const std::vector<fs::path>& folders) {
    std::string searched;
    for (const fs::path& folder : folders) {
        std::error_code error;
        // The error_code overload makes a folder that cannot be examined count as a miss instead
        // of throwing. The first match wins, so the order of the folders is their priority.
        if (fs::is_regular_file(folder / relative, error)) return folder / relative;
        searched += (searched.empty() ? "" : ", ") + folder.string();
    }
    throw Error("The font file " + relative + " is in none of the font folders (" + searched +
                "): install the Debian package " + package);
}

}  // namespace content
