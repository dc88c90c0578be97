#pragma once

#include <cstdint>
#include <string>

namespace platform::display {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

// How a text field grows with its text: not at all, in width (no wrapping), in height
// (wrapping at the field's width), or both (no wrapping).
enum class TextFieldAutoSize { None, Horizontal, Vertical, BothDirections };

// The look of a text: a face registered by name (none: the font registry's default face),
// its size in pixels, colour 0xRRGGBB, style, alignment in the field, and extra pixels
// between lines.
struct TextFormat {
    std::string font;
    float size = 12;
    uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Center;
    float leading = 0;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace platform::display
