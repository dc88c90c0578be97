/*
 * Breaks styled text into lines of runs, fits it to a field and draws it. The build splits each
 * span into words, spaces and breaks, feeds them to a Builder that wraps at the available width,
 * and may repeat this with smaller fonts. Only then is the field size settled and each line
 * placed, since alignment needs both final sizes. Run positions are relative to their line until
 * place() has shifted them, so it must run exactly once after the last layoutLines().
 */
#include "platform/display/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/FontRegistry.h"

namespace platform::display {

namespace {

// The byte length of the character at this index, read from its lead byte: 0xC3 starts two bytes,
// 0xE2 three. The index must lie inside the text.
size_t utf8Length(std::string_view text, size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    // A stray continuation or invalid byte counts as one, so loops over the text still advance.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is shortened to what is there.
    return std::min(n, text.size() - at);
}

enum class TokenKind { Word, Space, Break };

// The view points into the span's string, so tokens must not outlive the spans. append() copies
// the characters into the runs.
struct Token {
    TokenKind kind;
    std::string_view text;
};

// Cuts the text into breaks and the longest stretches of blanks or non-blanks. "a", two spaces,
// "b" and a newline give Word, Space, Word, Break; each newline is a token of its own, so blank
// lines survive.
std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            out.push_back({TokenKind::Break, text.substr(i, 1)});
            ++i;
            continue;
        }
        const bool space = text[i] == ' ' || text[i] == '\t';
        size_t end = i;
        while (end < text.size() && text[end] != '\n' && (text[end] == ' ' || text[end] == '\t') == space)
            ++end;
        out.push_back({space ? TokenKind::Space : TokenKind::Word, text.substr(i, end - i)});
        i = end;
    }
    return out;
}

void rtrim(std::string& text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
}

// Fills the last entry of lines, which is the open line; at least one must exist before any method
// is called. The vector grows in newLine(), so a reference to a line must not be kept across that
// call.
struct Builder {
    std::vector<TextLayout::Line>& lines;
    float maxWidth;

    TextLayout::Line& line() { return lines.back(); }

    bool hasWords() const {
        for (const auto& run : lines.back().runs)
            for (char c : run.text)
                if (c != ' ' && c != '\t') return true;
        return false;
    }

    // Places the runs one after another from 0 and takes the tallest ascent and line skip among
    // them. An empty line has no run to ask, so it takes its height from the fallback face.
    void measureLine(const FontFace& fallback) {
        TextLayout::Line& l = line();
        float x = 0;
        int ascent = 0, height = 0;
        for (auto& run : l.runs) {
            run.width = static_cast<float>(run.face->measure(run.text));
            run.x = x;
            x += run.width;
            ascent = std::max(ascent, run.face->ascent());
            height = std::max(height, run.face->lineSkip());
        }
        if (l.runs.empty()) {
            ascent = fallback.ascent();
            height = fallback.lineSkip();
        }
        l.width = x;
        l.ascent = static_cast<float>(ascent);
        l.height = static_cast<float>(height);
    }

    void append(std::string_view text, const FontFace& face, uint32_t color) {
        auto& runs = line().runs;
        // Neighbours with the same face and colour become one run, measured again as a whole
        // because the width of a joined text need not be the sum of its parts.
        if (!runs.empty() && runs.back().face == &face && runs.back().color == color) {
            runs.back().text += text;
            runs.back().width = static_cast<float>(face.measure(runs.back().text));
        } else {
            runs.push_back(TextLayout::Run{std::string(text), &face, color, 0, 0,
                                           static_cast<float>(face.measure(text))});
        }
    }

    float width() const {
        float w = 0;
        for (const auto& run : lines.back().runs) w += run.width;
        return w;
    }

    void newLine(const FontFace& face) {
        // Blanks at the end would count in the line's width and shift centred or right-aligned
        // text. A run left empty is removed, and only then is the line measured.
        if (!line().runs.empty()) rtrim(line().runs.back().text);
        std::erase_if(line().runs, [](const TextLayout::Run& run) { return run.text.empty(); });
        measureLine(face);
        lines.emplace_back();
    }

    // Puts a word on the open line if it fits, else on a new one. With 100 available and 80 used,
    // a word of 30 would reach 110 and so starts the next line.
    void word(std::string_view text, const FontFace& face, uint32_t color) {
        const float w = static_cast<float>(face.measure(text));
        if (width() + w <= maxWidth || !std::isfinite(maxWidth)) {
            append(text, face, color);
            return;
        }
        // A line holding only blanks is emptied and used again; closing it would leave a blank
        // line above the word.
        if (hasWords())
            newLine(face);
        else if (!line().runs.empty())
            line().runs.clear();  // only spaces before it
        if (w <= maxWidth) {
            append(text, face, color);
            return;
        }
        // Longer than a line: break between characters.
        size_t start = 0;
        while (start < text.size()) {
            // The first character is taken without measuring, so each pass advances even if the
            // field is narrower than one character.
            size_t end = start + utf8Length(text, start);
            while (end < text.size()) {
                const size_t next = end + utf8Length(text, end);
                // Measures the whole piece with the next character added. At 10 pixels a character
                // and 100 available, a word of 25 characters gives pieces of 10, 10 and 5.
                if (width() + static_cast<float>(face.measure(text.substr(start, next - start))) > maxWidth)
                    break;
                end = next;
            }
            append(text.substr(start, end - start), face, color);
            start = end;
            // No new line after the last piece, so the text that follows continues behind it.
            if (start < text.size()) newLine(face);
        }
    }
};

}  // namespace

TextLayout TextLayout::build(const std::vector<TextSpan>& spans, const TextFormat& format,
                             const Options& options) {
    TextLayout layout;
    const bool growsWide = options.autoSize == TextFieldAutoSize::Horizontal ||
                           options.autoSize == TextFieldAutoSize::BothDirections;
    const bool growsTall = options.autoSize == TextFieldAutoSize::Vertical ||
                           options.autoSize == TextFieldAutoSize::BothDirections;
    // The gutter is taken off on both sides; a field smaller than its gutters has no room rather
    // than a negative one.
    const float availableWidth = std::max(0.f, options.width - 2 * GUTTER);
    const float availableHeight = std::max(0.f, options.height - 2 * GUTTER);
    // A field that grows in width never wraps; an infinite limit makes every word fit, and only
    // newlines break lines.
    const float maxWidth =
        options.wordWrap && !growsWide ? availableWidth : std::numeric_limits<float>::infinity();

    layout.layoutLines(spans, 1, maxWidth, format);
    // Shrinking applies only to a field of fixed size, as a growing one follows its text. The size
    // check also keeps the division below from dividing by zero.
    if (options.autoScale && options.autoSize == TextFieldAutoSize::None && format.size > 0) {
        float size = std::floor(format.size);
        while ((layout._textWidth > availableWidth || layout._textHeight > availableHeight) &&
               size > MIN_FONT_SIZE) {
            // Tries whole sizes downwards, with a full new layout each time because wrapping
            // changes too. Spans shrink in proportion: from base size 12 down to 9 the scale is
            // 0.75, so a span of 24 becomes 18. At the minimum size the loop ends even if the text
            // still does not fit.
            size -= 1;
            layout.layoutLines(spans, size / format.size, maxWidth, format);
        }
    }
    layout._fieldWidth = growsWide ? layout._textWidth + 2 * GUTTER : options.width;
    layout._fieldHeight = growsTall ? layout._textHeight + 2 * GUTTER : options.height;
    layout.place(format);
    return layout;
}

void TextLayout::layoutLines(const std::vector<TextSpan>& spans, float scale, float maxWidth,
                             const TextFormat& format) {
    _fontScale = scale;
    // Everything from an earlier attempt is cleared, as autoscaling calls this repeatedly on the
    // same layout.
    _lines.clear();
    _textWidth = _textHeight = 0;
    bool anyText = false;
    for (const auto& span : spans) anyText = anyText || !span.text.empty();
    // Text without characters has no lines and zero size. Past this point there is at least one
    // span, so last is set before it is used.
    if (!anyText) return;

    FontRegistry& fonts = FontRegistry::instance();
    auto faceOf = [&](const TextStyle& style) -> const FontFace& {
        // Faces are asked for in whole pixels: size 10 at scale 0.75 gives 7.5, rounded to 8.
        return fonts.face(style.font, static_cast<int>(std::lround(style.size * scale)), style.bold,
                          style.italic);
    };
    _lines.emplace_back();
    Builder builder{_lines, maxWidth};
    const FontFace* last = nullptr;
    for (const auto& span : spans) {
        const FontFace& face = faceOf(span.style);
        last = &face;
        for (const Token& token : tokenize(span.text)) {
            switch (token.kind) {
                case TokenKind::Break:
                    builder.newLine(face);
                    break;
                case TokenKind::Space:
                    builder.append(token.text, face, span.style.color);
                    break;
                case TokenKind::Word:
                    builder.word(token.text, face, span.style.color);
                    break;
            }
        }
    }
    // Closes the final line, which trims and measures it. Text ending in a newline keeps an empty
    // last line: "a" and a newline make two lines.
    builder.newLine(*last);
    _lines.pop_back();  // the empty line newLine opened

    for (size_t i = 0; i < _lines.size(); ++i) {
        _textWidth = std::max(_textWidth, _lines[i].width);
        // Leading counts only between lines: three lines of 14 with leading 2 are 46 high.
        _textHeight += _lines[i].height + (i > 0 ? format.leading : 0);
    }
}

void TextLayout::place(const TextFormat& format) {
    const float availableWidth = _fieldWidth - 2 * GUTTER;
    const float availableHeight = _fieldHeight - 2 * GUTTER;
    float top = GUTTER;
    // If the text is higher than the field, the difference is negative and the text sticks out
    // equally above and below. Centring a line that is too wide works the same way.
    if (format.verticalAlign == VerticalAlign::Center) top += (availableHeight - _textHeight) / 2;
    if (format.verticalAlign == VerticalAlign::Bottom) top += availableHeight - _textHeight;
    // Infinity lets the first line set the minimum below; without lines the gutter is the left
    // edge.
    float left = _lines.empty() ? GUTTER : std::numeric_limits<float>::infinity();
    float y = top;
    for (Line& line : _lines) {
        line.x = GUTTER;
        if (format.horizontalAlign == HorizontalAlign::Center) line.x += (availableWidth - line.width) / 2;
        if (format.horizontalAlign == HorizontalAlign::Right) line.x += availableWidth - line.width;
        line.y = y;
        for (Run& run : line.runs) {
            run.x += line.x;
            // Puts runs of different sizes on one baseline: in a line with ascent 20, a run with
            // ascent 12 starts 8 pixels lower.
            run.y = line.y + line.ascent - static_cast<float>(run.face->ascent());
        }
        left = std::min(left, line.x);
        y += line.height + format.leading;
    }
    // The left edge is that of the line starting furthest left, and the width that of the widest
    // line.
    _textBounds = Rect{left, top, _textWidth, _textHeight};
}

// Positions are rounded to whole pixels only here, so the layout keeps its fractions. place() must
// have run before.
void TextLayout::draw(BitmapData& target) const {
    for (const Line& line : _lines)
        for (const Run& run : line.runs)
            run.face->draw(run.text, target, static_cast<int>(std::lround(run.x)),
                           static_cast<int>(std::lround(run.y)), run.color, 1);
}

}  // namespace platform::display
