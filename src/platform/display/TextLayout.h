#pragma once

#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/FontFace.h"
#include "platform/display/Geometry.h"
#include "platform/display/TextFormat.h"
#include "platform/display/TextMarkup.h"

namespace platform::display {

// Lines of styled text placed in a field: measuring without drawing, and drawing into
// a bitmap. Text keeps a margin of GUTTER pixels from the field's edges.
class TextLayout {
public:
    static constexpr float GUTTER = 2;
    static constexpr int MIN_FONT_SIZE = 4;

    struct Options {
        float width = 0;
        float height = 0;
        bool wordWrap = false;
        TextFieldAutoSize autoSize = TextFieldAutoSize::None;
        // Shrinks the font until the text fits the field (only without auto size).
        bool autoScale = false;
    };

    struct Run {
        std::string text;
        const FontFace* face;
        uint32_t color;
        float x;  // top-left corner, field coordinates
        float y;
        float width;
    };
    struct Line {
        std::vector<Run> runs;
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        float ascent = 0;
    };

    static TextLayout build(const std::vector<TextSpan>& spans, const TextFormat& format,
                            const Options& options);

    // The field's size after auto size.
    float fieldWidth() const { return _fieldWidth; }
    float fieldHeight() const { return _fieldHeight; }
    // Where the laid-out text lies in the field.
    const Rect& textBounds() const { return _textBounds; }
    // The factor auto scale applied to the font sizes (1: none).
    float fontScale() const { return _fontScale; }
    const std::vector<Line>& lines() const { return _lines; }

    void draw(BitmapData& target) const;

private:
    void layoutLines(const std::vector<TextSpan>& spans, float scale, float maxWidth,
                     const TextFormat& format);
    void place(const TextFormat& format);

    std::vector<Line> _lines;
    float _textWidth = 0;
    float _textHeight = 0;
    float _fieldWidth = 0;
    float _fieldHeight = 0;
    float _fontScale = 1;
    Rect _textBounds;
};

}  // namespace platform::display
