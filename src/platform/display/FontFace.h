#pragma once

#include <cstdint>
#include <string_view>

#include "platform/display/BitmapData.h"

namespace platform::display {

// A font at one pixel size, as the font registry hands it out: a TrueType face or a
// bitmap font. Measures and draws single lines of UTF-8 text.
class FontFace {
public:
    virtual ~FontFace() = default;

    virtual int size() const = 0;
    // Pixels from the top of a line to the baseline.
    virtual int ascent() const = 0;
    // The distance from one baseline to the next.
    virtual int lineSkip() const = 0;
    // The advance width of the text in pixels.
    virtual int measure(std::string_view text) const = 0;
    // Draws the text with its top-left corner at (x, y), in `rgb` at `alpha`, over the
    // pixels already there. Returns false (and draws nothing) when the text cannot be
    // drawn, such as text that is not UTF-8.
    virtual bool draw(std::string_view text, BitmapData& target, int x, int y, uint32_t rgb,
                      float alpha) const = 0;
};

}  // namespace platform::display
