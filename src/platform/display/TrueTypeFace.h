#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "platform/display/FontFace.h"

struct _TTF_Font;

namespace platform::display {

// One TrueType face of SDL2_ttf at one pixel size. The glyphs are drawn white and
// coloured while they are laid over the target. Measured widths are kept (up to
// MEASURE_CACHE entries, then begun afresh): a layout that wraps a text at many widths
// measures the same words again and again.
class TrueTypeFace final : public FontFace {
public:
    static constexpr size_t MEASURE_CACHE = 8192;

    TrueTypeFace(_TTF_Font* font, int size) : _font(font), _size(size) {}

    int size() const override { return _size; }
    int ascent() const override;
    int lineSkip() const override;
    int measure(std::string_view text) const override;
    bool draw(std::string_view text, BitmapData& target, int x, int y, uint32_t rgb,
              float alpha) const override;

private:
    _TTF_Font* _font;
    int _size;
    mutable std::unordered_map<std::string, int> _widths;
};

}  // namespace platform::display
