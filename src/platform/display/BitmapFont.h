#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/display/BitmapData.h"
#include "platform/display/FontFace.h"
#include "platform/display/Texture.h"

namespace platform::display {

// A font of pictures: an AngelCode BMFont description (the XML layout) over a texture,
// usually a sub-texture of an atlas, holding its one page. Glyph rectangles are in the
// texture's pixels. The glyphs are copied out of the texture's CPU pixels when the font
// is made; a texture without them (a render texture) gives a font without glyphs.
class BitmapFont {
public:
    struct Glyph {
        BitmapData picture;
        float xOffset = 0;
        float yOffset = 0;
        float xAdvance = 0;
    };

    // An empty description gives a font without glyphs, which draws nothing. A
    // description that is not XML fails with core::Error naming where; so does one with
    // a glyph of a negative size or one not inside the texture (its page), naming the
    // glyph, before any glyph is made. Without a texture the glyphs have only metrics.
    BitmapFont(const std::shared_ptr<Texture>& texture, std::string_view description);

    const std::string& face() const { return _face; }
    // The size the glyphs were drawn at (pixels); 0 for a font without a description.
    float size() const { return _size; }
    float lineHeight() const { return _lineHeight; }
    // From the top of a line to the baseline.
    float baseline() const { return _baseline; }
    const Glyph* glyph(char32_t codePoint) const;
    float kerning(char32_t first, char32_t second) const;
    size_t glyphCount() const { return _glyphs.size(); }

private:
    std::string _face;
    float _size = 0;
    float _lineHeight = 0;
    float _baseline = 0;
    std::map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
};

// A bitmap font at one size: the glyphs scaled by size / the font's size (a size of 0
// or less draws them as they are), tinted by the text colour (white keeps the glyphs'
// own colours). Characters without a glyph are left out.
class BitmapFontFace final : public FontFace {
public:
    BitmapFontFace(std::shared_ptr<const BitmapFont> font, int size);

    int size() const override { return _size; }
    int ascent() const override;
    int lineSkip() const override;
    int measure(std::string_view text) const override;
    bool draw(std::string_view text, BitmapData& target, int x, int y, uint32_t rgb,
              float alpha) const override;

private:
    std::shared_ptr<const BitmapFont> _font;
    int _size;
    float _scale;
};

}  // namespace platform::display
