/*
 * Turns a markup string into styled spans in one pass from left to right. The parser gathers text
 * under the style on top of a stack: an opening tag pushes a changed copy of that style, and a
 * closing tag cuts the stack back. Gathered text takes its style only when it is flushed, so a
 * flush has to come before each change of the stack. Malformed markup raises no error; it stays as
 * text, is dropped, or leaves the enclosing style in force.
 */
#include "platform/display/TextMarkup.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace platform::display {

namespace {

// The cast to unsigned char matters: tolower is undefined for negative values, and the bytes of
// multi-byte UTF-8 characters are negative where char is signed.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Zero, surrogates and codes past 0x10FFFF become U+FFFD, so a numeric entity cannot put a NUL or
// invalid UTF-8 into the text.
void appendUtf8(std::string& out, uint32_t code) {
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // For example 0xE9 becomes C3 A9: the upper bits, 3, go into the lead byte and the low
        // six, 0x29, into the next.
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The text of an entity without its & and ;, or nothing when it is not one.
std::optional<std::string> entity(std::string_view name) {
    if (name == "lt") return "<";
    if (name == "gt") return ">";
    if (name == "amp") return "&";
    if (name == "quot") return "\"";
    if (name == "apos") return "'";
    if (name == "nbsp") return "\xC2\xA0";
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        uint32_t code = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        // from_chars stops at the first character that is no digit, so the end is compared too:
        // "#65" gives "A", while "#65x" is refused and stays in the text as written. A number too
        // large for 32 bits is refused as well.
        if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
            return std::nullopt;
        std::string out;
        appendUtf8(out, code);
        return out;
    }
    return std::nullopt;
}

// name="value" pairs of a tag's body.
std::optional<std::string> attribute(std::string_view body, std::string_view name) {
    // The search runs on a lower-case copy, so `name` must be given in lower case. Positions match
    // those in `body`, from which the value is cut so that a font name keeps its capitals.
    const std::string low = lower(body);
    size_t at = 0;
    while ((at = low.find(name, at)) != std::string::npos) {
        const bool startsWord = at == 0 || std::isspace(static_cast<unsigned char>(low[at - 1]));
        size_t i = at + name.size();
        while (i < low.size() && std::isspace(static_cast<unsigned char>(low[i]))) ++i;
        // A match inside a longer word, such as "color" in "bgcolor", or one without "=" after it
        // is skipped, and the search goes on behind it.
        if (!startsWord || i >= low.size() || low[i] != '=') {
            at += name.size();
            continue;
        }
        ++i;
        while (i < low.size() && std::isspace(static_cast<unsigned char>(low[i]))) ++i;
        if (i >= low.size()) return std::nullopt;
        const char quote = body[i];
        if (quote == '"' || quote == '\'') {
            const size_t end = body.find(quote, i + 1);
            if (end == std::string_view::npos) return std::nullopt;
            return std::string(body.substr(i + 1, end - i - 1));
        }
        // An unquoted value ends at the next white space or at the end of the body.
        size_t end = i;
        while (end < body.size() && !std::isspace(static_cast<unsigned char>(body[end]))) ++end;
        return std::string(body.substr(i, end - i));
    }
    return std::nullopt;
}

std::optional<uint32_t> parseColor(std::string text) {
    if (text.starts_with("#"))
        text = text.substr(1);
    else if (text.starts_with("0x") || text.starts_with("0X"))
        text = text.substr(2);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    // Only the low 24 bits are kept, so eight digits lose their first two: "#ff336699" gives
    // 0x336699.
    return value & 0xffffff;
}

class Parser {
public:
    // The base style is the bottom level. Closing tags stop above it, so the stack is never empty
    // and back() is always valid.
    explicit Parser(const TextStyle& base) { _stack.push_back({"", base}); }

    std::vector<TextSpan> run(std::string_view markup) {
        size_t i = 0;
        while (i < markup.size()) {
            const char c = markup[i];
            if (c == '<') {
                const size_t close = markup.find('>', i + 1);
                const size_t nextOpen = markup.find('<', i + 1);
                // A "<" counts as a tag only when a ">" follows before the next "<". In "1 < 2
                // <b>x</b>" the first one therefore stays as text and the bold tag still works.
                if (close == std::string_view::npos ||
                    (nextOpen != std::string_view::npos && nextOpen < close)) {
                    _text += c;  // not a tag
                    ++i;
                    continue;
                }
                tag(markup.substr(i + 1, close - i - 1));
                i = close + 1;
            } else if (c == '&') {
                const size_t semi = markup.find(';', i + 1);
                // The limit leaves room for nine characters between "&" and ";", enough for
                // "#x10FFFF" with its eight. A name that is too long or unknown falls through, and
                // the "&" is kept as plain text.
                if (semi != std::string_view::npos && semi - i <= 10) {
                    if (auto text = entity(markup.substr(i + 1, semi - i - 1))) {
                        _text += *text;
                        i = semi + 1;
                        continue;
                    }
                }
                _text += c;
                ++i;
            } else {
                _text += c;
                ++i;
            }
        }
        // Text after the last tag is still pending here; tags left open need no closing.
        flush();
        return std::move(_spans);
    }

private:
    // Each level holds the complete style rather than the difference, so dropping levels is enough
    // to restore the earlier style.
    struct Level {
        std::string tag;
        TextStyle style;
    };

    // Text whose style equals that of the last span is added to it: "a<b></b>b" gives one span
    // "ab", not two.
    void flush() {
        if (_text.empty()) return;
        if (!_spans.empty() && _spans.back().style == _stack.back().style)
            _spans.back().text += _text;
        else
            _spans.push_back(TextSpan{_text, _stack.back().style});
        _text.clear();
    }

    void tag(std::string_view body) {
        std::string_view trimmed = body;
        while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front())))
            trimmed.remove_prefix(1);
        const bool closing = !trimmed.empty() && trimmed.front() == '/';
        if (closing) trimmed.remove_prefix(1);
        size_t nameEnd = 0;
        while (nameEnd < trimmed.size() && std::isalnum(static_cast<unsigned char>(trimmed[nameEnd])))
            ++nameEnd;
        const std::string name = lower(trimmed.substr(0, nameEnd));
        const std::string_view rest = trimmed.substr(nameEnd);

        // A line break changes no style, so it joins the pending text without a flush. "br/" works
        // because the name ends at the first character that is neither letter nor digit.
        if (name == "br") {
            _text += '\n';
            return;
        }
        if (name != "b" && name != "i" && name != "font") return;  // not ours: dropped
        // The pending text belongs to the style before this tag, so it must become a span before
        // the stack changes.
        flush();
        if (closing) {
            // Close the innermost open tag of that name (and anything opened inside it).
            for (size_t level = _stack.size(); level-- > 1;) {
                if (_stack[level].tag == name) {
                    // With b and then i open, "</b>" cuts the stack to the base level; a later
                    // "</i>" then finds no match and is ignored.
                    _stack.resize(level);
                    break;
                }
            }
            return;
        }
        // Starting from the enclosing style makes nested tags add up: i inside b is both bold and
        // italic.
        TextStyle style = _stack.back().style;
        if (name == "b") style.bold = true;
        if (name == "i") style.italic = true;
        if (name == "font") {
            if (auto color = attribute(rest, "color"))
                if (auto value = parseColor(*color)) style.color = *value;
            if (auto size = attribute(rest, "size")) {
                float value = 0;
                // Only the start of the value has to be a number, so "14px" gives 14. A value such
                // as "big" or "0" keeps the enclosing size.
                const auto [end, error] = std::from_chars(size->data(), size->data() + size->size(), value);
                if (error == std::errc() && value > 0) style.size = value;
            }
            if (auto face = attribute(rest, "face"); face && !face->empty()) style.font = *face;
        }
        // A font tag is pushed even when none of its attributes was usable, so that its closing
        // tag finds its own level and does not close an outer font.
        _stack.push_back({name, style});
    }

    std::vector<Level> _stack;
    std::vector<TextSpan> _spans;
    // Text read since the last flush, all of it in the style on top of the stack.
    std::string _text;
};

}  // namespace

std::vector<TextSpan> TextMarkup::parse(std::string_view markup, const TextStyle& base) {
    return Parser(base).run(markup);
}

}  // namespace platform::display
