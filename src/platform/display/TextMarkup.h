#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::display {

struct TextStyle {
    std::string font;
    float size = 12;
    uint32_t color = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

// A piece of text in one style; it may hold line breaks.
struct TextSpan {
    std::string text;
    TextStyle style;
};

// The markup of text fields: <b>, <i>, <font color="#rrggbb" size="n" face="name">,
// <br> (also <br/>), and the entities &lt; &gt; &amp; &quot; &apos; &nbsp; &#n; &#xh;.
// Other tags are dropped; a "<" that opens no tag stays as text.
class TextMarkup {
public:
    static std::vector<TextSpan> parse(std::string_view markup, const TextStyle& base);
};

}  // namespace platform::display
