/*
 * Turns a BMFont description and the pixels of its page into one small picture per character, then
 * measures and draws text with them. BitmapFont parses, checks the glyph places and cuts the
 * pictures once, at construction; BitmapFontFace shares that font read-only and applies a size and
 * a colour. Measuring and drawing walk the text alike: decode the UTF-8, skip characters without a
 * glyph, move a pen by kerning and advance. A change to one walk belongs in the other too, or
 * measured widths stop matching the drawn text.
 */
#include "platform/display/BitmapFont.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <vector>

#include "platform/core/Error.h"

namespace platform::display {

namespace {

// The code points of UTF-8 text; none for text that is not UTF-8.
std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    // A code point takes at least one byte, so the text's length is room enough.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t value = 0;
        if (lead < 0x80) {
            value = lead;
        } else if ((lead & 0xe0) == 0xc0) {
            extra = 1;
            value = lead & 0x1f;
        } else if ((lead & 0xf0) == 0xe0) {
            extra = 2;
            value = lead & 0x0f;
        } else if ((lead & 0xf8) == 0xf0) {
            extra = 3;
            value = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // The last byte of the sequence must lie in the text: a three-byte lead at index 3 of 5
        // bytes needs index 5, so it is refused before the loop below reads past the end.
        if (i + static_cast<size_t>(extra) >= text.size() && extra > 0) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xc0) != 0x80) return std::nullopt;
            // Each following byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29,
            // which is 0xE9.
            value = (value << 6) | (next & 0x3f);
        }
        out.push_back(value);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

struct PageSize {
    int64_t width;
    int64_t height;
};

// The texture's pixels the glyph rectangles are given in; none without a texture.
std::optional<PageSize> pageOf(const Texture* texture) {
    if (!texture) return std::nullopt;
    // The texture's sides are its pixels divided by its scale, so 128 at scale 2 is 256 pixels;
    // rounding absorbs the float error of the product.
    return PageSize{std::llround(texture->width() * texture->scale()),
                    std::llround(texture->height() * texture->scale())};
}

struct GlyphPlace {
    char32_t id;
    int64_t x, y, width, height;
    float xOffset, yOffset, xAdvance;
};

// A glyph has no negative size and lies inside its page; the sums are never formed,
// so no value of the description overflows.
void checkPlace(const GlyphPlace& place, const std::optional<PageSize>& page) {
    const auto where = [&] {
        return "The bitmap-font description's glyph " + std::to_string(place.id) + " at (" +
               std::to_string(place.x) + ", " + std::to_string(place.y) + ") of " +
               std::to_string(place.width) + " x " + std::to_string(place.height) + " pixels";
    };
    if (place.width < 0 || place.height < 0) throw core::Error(where() + " has a negative size");
    // Tested before the return for a missing page, so that the later casts of the sides to int
    // hold without a page too.
    if (place.width > BitmapData::MAX_SIDE || place.height > BitmapData::MAX_SIDE)
        throw core::Error(where() + " is larger than a picture can be (" +
                          std::to_string(BitmapData::MAX_SIDE) + " pixels a side)");
    if (!page) return;
    // The position is tested first, so the room left is not negative when the size is compared
    // with it: at x 250 on a page 256 wide 6 pixels remain, and a width of 10 fails.
    if (place.x < 0 || place.y < 0 || place.x > page->width || place.y > page->height ||
        place.width > page->width - place.x || place.height > page->height - place.y)
        throw core::Error(where() + " does not lie inside its page of " + std::to_string(page->width) +
                          " x " + std::to_string(page->height) + " pixels");
}

// Copies a rectangle of the page, given in pixels, into its own bitmap. Both sides must be at
// least 1, since BitmapData refuses 0.
BitmapData cutGlyph(const Texture& texture, int x, int y, int width, int height) {
    BitmapData picture(width, height);
    const float scale = texture.scale();
    for (int gy = 0; gy < height; ++gy) {
        uint32_t* row = picture.row(gy);
        for (int gx = 0; gx < width; ++gx) {
            // The pixel's centre is divided by the scale to get the texture's units: pixel 3 at
            // scale 2 is read at 1.75. Aiming at the centre keeps a small float error from
            // reaching the neighbouring pixel.
            const auto t = texture.texelAt((static_cast<float>(x + gx) + 0.5f) / scale,
                                           (static_cast<float>(y + gy) + 0.5f) / scale);
            // The RGBA bytes are repacked as ARGB words without multiplying by alpha, so they have
            // to be premultiplied already, as row() holds them.
            row[gx] = (uint32_t{t[3]} << 24) | (uint32_t{t[0]} << 16) | (uint32_t{t[1]} << 8) | t[2];
        }
    }
    picture.markDirty();
    return picture;
}

}  // namespace

BitmapFont::BitmapFont(const std::shared_ptr<Texture>& texture, std::string_view description) {
    if (description.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
    pugi::xml_document document;
    // The length is passed along because a string_view need not end in a zero byte.
    const pugi::xml_parse_result parsed = document.load_buffer(description.data(), description.size());
    if (!parsed)
        throw core::Error(std::string("The bitmap-font description is not XML: ") + parsed.description() +
                          " at offset " + std::to_string(parsed.offset));
    const pugi::xml_node font = document.child("font");
    if (!font) throw core::Error("The bitmap-font description has no <font> element");
    const pugi::xml_node info = font.child("info");
    _face = info.attribute("face").as_string();
    // A negative size means the glyphs' cell height matched it; the size is the same.
    _size = std::fabs(info.attribute("size").as_float());
    const pugi::xml_node common = font.child("common");
    // The metrics stand in for each other in this order: with no size, a lineHeight of 40 and no
    // base, the baseline and then the size become 40.
    _lineHeight = common.attribute("lineHeight").as_float(_size);
    _baseline = common.attribute("base").as_float(_lineHeight);
    if (_size <= 0) _size = _lineHeight;
    // Every glyph is checked before any picture is made: a description cannot ask for
    // more memory than its page holds.
    const std::optional<PageSize> page = pageOf(texture.get());
    std::vector<GlyphPlace> places;
    for (const pugi::xml_node c : font.child("chars").children("char")) {
        GlyphPlace place{static_cast<char32_t>(c.attribute("id").as_uint()),
                         c.attribute("x").as_llong(),
                         c.attribute("y").as_llong(),
                         c.attribute("width").as_llong(),
                         c.attribute("height").as_llong(),
                         c.attribute("xoffset").as_float(),
                         c.attribute("yoffset").as_float(),
                         c.attribute("xadvance").as_float()};
        checkPlace(place, page);
        places.push_back(place);
    }
    for (const GlyphPlace& place : places) {
        // Inside the page, so the sides fit an int.
        const int width = static_cast<int>(place.width);
        const int height = static_cast<int>(place.height);
        // A glyph without pixels, such as a space, keeps this transparent 1 x 1 picture, because a
        // bitmap cannot have a side of 0; its advance still moves the pen.
        Glyph glyph{BitmapData(1, 1), place.xOffset, place.yOffset, place.xAdvance};
        if (page && width > 0 && height > 0)
            glyph.picture =
                cutGlyph(*texture, static_cast<int>(place.x), static_cast<int>(place.y), width, height);
        // When an id is listed twice, the later glyph replaces the earlier one.
        _glyphs.insert_or_assign(place.id, std::move(glyph));
    }
    for (const pugi::xml_node k : font.child("kernings").children("kerning"))
        _kernings[{static_cast<char32_t>(k.attribute("first").as_uint()),
                   static_cast<char32_t>(k.attribute("second").as_uint())}] =
            k.attribute("amount").as_float();
}

// The pointer leads into the font's own map, so it must not outlive the font; null means there is
// no such glyph.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t codePoint) const {
    const auto it = _glyphs.find(codePoint);
    return it == _glyphs.end() ? nullptr : &it->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto it = _kernings.find({first, second});
    return it == _kernings.end() ? 0 : it->second;
}

// The font must not be null. _font is declared first in the class and so is set before _size and
// _scale read it. A font of size 32 asked for 16 gets a scale of 0.5; asked for 0 it keeps 32 and
// a scale of 1.
BitmapFontFace::BitmapFontFace(std::shared_ptr<const BitmapFont> font, int size)
    : _font(std::move(font)),
      _size(size > 0 ? size : static_cast<int>(std::lround(_font->size()))),
      _scale(size > 0 && _font->size() > 0 ? static_cast<float>(size) / _font->size() : 1) {}

int BitmapFontFace::ascent() const {
    return static_cast<int>(std::lround(_font->baseline() * _scale));
}

int BitmapFontFace::lineSkip() const {
    return static_cast<int>(std::lround(_font->lineHeight() * _scale));
}

int BitmapFontFace::measure(std::string_view text) const {
    const auto codePoints = decodeUtf8(text);
    if (!codePoints) return 0;
    float width = 0;
    char32_t previous = 0;
    for (const char32_t c : *codePoints) {
        const BitmapFont::Glyph* glyph = _font->glyph(c);
        // A skipped character leaves previous alone, so kerning applies between the glyphs that
        // end up side by side.
        if (!glyph) continue;
        width += (_font->kerning(previous, c) + glyph->xAdvance) * _scale;
        previous = c;
    }
    // Rounded once, at the end: three advances of 10.4 give 31, where rounding each would give 30.
    return static_cast<int>(std::lround(width));
}

// Here y is the top of the line, not the baseline, as the glyphs' yOffset counts from it. False
// means the text is not UTF-8 and nothing was drawn; characters without a glyph still give true.
bool BitmapFontFace::draw(std::string_view text, BitmapData& target, int x, int y, uint32_t rgb,
                          float alpha) const {
    const auto codePoints = decodeUtf8(text);
    if (!codePoints) return false;
    const uint32_t tint = rgb & 0xffffff;
    // At the font's own size the nearest pixel is taken, which keeps the glyphs sharp; other sizes
    // are interpolated.
    const bool smoothing = std::fabs(_scale - 1) > 1e-3f;
    float pen = static_cast<float>(x);
    char32_t previous = 0;
    for (const char32_t c : *codePoints) {
        const BitmapFont::Glyph* glyph = _font->glyph(c);
        if (!glyph) continue;
        // Kerning moves the pen before the glyph is placed and the advance after it, while xOffset
        // shifts just this picture.
        pen += _font->kerning(previous, c) * _scale;
        previous = c;
        const Matrix place{_scale,
                           0,
                           0,
                           _scale,
                           pen + glyph->xOffset * _scale,
                           static_cast<float>(y) + glyph->yOffset * _scale};
        pen += glyph->xAdvance * _scale;
        // White would leave each channel as it is, so the font's picture is drawn directly. Other
        // colours work on a copy, since later draws share that picture.
        if (tint == 0xffffff) {
            target.draw(glyph->picture, place, alpha, smoothing);
            continue;
        }
        // The colour multiplies the glyph's own.
        BitmapData tinted(glyph->picture);
        for (int row = 0; row < tinted.height(); ++row) {
            uint32_t* p = tinted.row(row);
            for (int column = 0; column < tinted.width(); ++column) {
                const uint32_t word = p[column];
                auto times = [tint](uint32_t value, int shift) {
                    // Adding 127 rounds to the nearest value: 200 times 128 gives 25727 / 255, so
                    // 100. A channel cannot grow here, so it stays within its alpha and the word
                    // remains validly premultiplied.
                    return ((((value >> shift) & 0xff) * ((tint >> shift) & 0xff) + 127) / 255) << shift;
                };
                p[column] = (word & 0xff000000u) | times(word, 16) | times(word, 8) | times(word, 0);
            }
        }
        // The words were written behind cairo's back, so it has to be told before the copy serves
        // as a source.
        tinted.markDirty();
        target.draw(tinted, place, alpha, smoothing);
    }
    return true;
}

}  // namespace platform::display
