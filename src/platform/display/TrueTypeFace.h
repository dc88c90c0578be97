#pragma once

#include "platform/display/FontFace.h"

struct _TTF_Font;

namespace platform::display {

// One TrueType face of SDL2_ttf at one pixel size. The glyphs are drawn white and
// coloured while they are laid over the target.
class TrueTypeFace final : public FontFace {
public:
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
};

}  // namespace platform::display
