#pragma once

#include <cstdint>
#include <string_view>

#include "platform/display/BitmapData.h"

struct _TTF_Font;

namespace platform::display {

// One TrueType face at one pixel size, as the font registry hands it out. Measures and
// draws single lines of UTF-8 text.
class FontFace {
public:
    FontFace(_TTF_Font* font, int size) : _font(font), _size(size) {}

    int size() const { return _size; }
    int ascent() const;
    int descent() const;
    // The distance from one baseline to the next.
    int lineSkip() const;
    // The advance width of the text in pixels.
    int measure(std::string_view text) const;
    // Draws the text with its top-left corner at (x, y), in `rgb` at `alpha`, over the
    // pixels already there. Returns false (and draws nothing) when the text cannot be
    // drawn, such as text that is not UTF-8.
    bool draw(std::string_view text, BitmapData& target, int x, int y, uint32_t rgb, float alpha) const;

private:
    _TTF_Font* _font;
    int _size;
};

}  // namespace platform::display
