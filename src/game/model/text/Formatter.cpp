/*
 * Expands a format text in one pass from left to right. formatInto looks for a '%', parseDirective
 * reads the directive there, and formatInto then picks the argument from the dictionary, an
 * expression, a position or the running order. convert appends its text to the output, and pad
 * widens just that piece afterwards. Text between directives is copied in runs, so a '%' that
 * starts no directive stays in the next run. Directives and arguments are views or pointers into
 * the caller's data, which must stay unchanged until the call ends.
 */
#include "game/model/text/Formatter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/Utf16.h"

namespace game {

using platform::core::LocalTime;
using platform::core::Utf16;
using platform::core::Value;

const Value Formatter::NO_DICTIONARY;

namespace {

// Together with the 1e21 limit this bounds appendFixed's buffer: 21 whole digits, a point, 21
// decimals for a tie and a byte for the carry fit in 64.
constexpr int MAX_PRECISION = 20;

// Arg holds a pointer, so the values for an unknown name and for a missing argument need a place
// that outlives the directive.
const Value ABSENT;
const Value EMPTY_TEXT("");

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isWordChar(char c) {
    return isLetter(c) || isDigit(c) || c == '_';
}

// One directive as found in the format text.
struct Directive {
    // Byte offsets into the format text: `begin` is at the '%', `end` just past the conversion, so
    // the directive can be copied back whole.
    std::size_t begin = 0, end = 0;
    std::string_view name, expression;
    bool hasName = false, hasExpression = false;
    // Counts from zero, so %0$s reads the first argument; -1 means that no position was given.
    int position = -1;
    int width = -1;
    bool alignLeft = false;
    std::string_view fill = " ";
    int precision = -1;
    char conversion = 0;
};

// Precision and conversion, from `i`; false when they do not complete a directive.
bool parseEnd(std::string_view raw, std::size_t i, Directive& d) {
    // parseDirective may call this several times for one directive, so a precision left by a
    // failed attempt is cleared first.
    d.precision = -1;
    if (i < raw.size() && raw[i] == '.') {
        std::size_t j = i + 1;
        int precision = 0;
        while (j < raw.size() && isDigit(raw[j])) {
            precision = std::min(precision * 10 + (raw[j] - '0'), 1000);
            ++j;
        }
        if (j > i + 1) {
            d.precision = precision;
            i = j;
        }
    }
    if (i >= raw.size() || !(isLetter(raw[i]) || raw[i] == '%')) return false;
    d.conversion = raw[i];
    d.end = i + 1;
    return true;
}

// The fill character at `i` (after the ':'): one character of the basic plane, no line break.
std::size_t fillLength(std::string_view raw, std::size_t i) {
    if (i >= raw.size()) return 0;
    std::size_t len;
    const char32_t c = Utf16::decode(raw, i, len);
    // One UTF-16 unit per fill keeps pad's count right, since it adds as many fills as units are
    // missing.
    if (c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029 || c >= 0x10000) return 0;
    return len;
}

bool parseDirective(std::string_view raw, std::size_t start, Directive& d) {
    d = Directive();
    d.begin = start;
    std::size_t i = start + 1;
    // (name)
    if (i < raw.size() && raw[i] == '(' && i + 1 < raw.size() && isLetter(raw[i + 1])) {
        // `i` moves only when the whole group matches. A broken one such as %(count leaves it at
        // the parenthesis, where parseEnd fails and the text stays literal.
        std::size_t j = i + 2;
        while (j < raw.size() && isWordChar(raw[j])) ++j;
        if (j < raw.size() && raw[j] == ')') {
            d.hasName = true;
            d.name = raw.substr(i + 1, j - i - 1);
            i = j + 1;
        }
    }
    // [expression]: an optional '!', a letter, then at least one character other than ']'
    if (i < raw.size() && raw[i] == '[') {
        std::size_t letter = i + 1;
        if (letter < raw.size() && raw[letter] == '!') ++letter;
        if (letter < raw.size() && isLetter(raw[letter])) {
            // The first ']' closes the group, so neither branch can hold one. The search starts
            // after the letter, and [a] is refused for having nothing behind it.
            const std::size_t close = raw.find(']', letter + 1);
            if (close != std::string_view::npos && close >= letter + 2) {
                d.hasExpression = true;
                d.expression = raw.substr(i + 1, close - i - 1);
                i = close + 1;
            }
        }
    }
    // position$
    {
        std::size_t j = i;
        while (j < raw.size() && j < i + 2 && isDigit(raw[j])) ++j;
        // Without a '$' the digits are left in place to be read again as the width: in %12d they
        // are a width, in %12$d a position.
        if (j > i && j < raw.size() && raw[j] == '$') {
            d.position = raw[i] - '0';
            if (j == i + 2) d.position = d.position * 10 + (raw[i + 1] - '0');
            i = j + 1;
        }
    }
    // width, alignment and fill; the alignment letter and the fill may also be read as
    // the conversion when what follows them does not complete the directive.
    std::size_t j = i;
    while (j < raw.size() && j < i + 2 && isDigit(raw[j])) ++j;
    if (j == i) return parseEnd(raw, i, d);
    // At most two digits are taken, and a leading zero is one of them: %05d means width 5 filled
    // with spaces, while %5:0d fills with zeros.
    const int width = j == i + 1 ? raw[i] - '0' : (raw[i] - '0') * 10 + (raw[i + 1] - '0');
    const bool hasAlign =
        j < raw.size() && (raw[j] == 'l' || raw[j] == 'L' || raw[j] == 'r' || raw[j] == 'R');
    // Tries the longest reading first: letter and fill, letter alone, fill alone, neither. In
    // %5l:0d the first succeeds; %5d has no alignment letter and no fill, so the last does.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const bool useAlign = attempt < 2;
        const bool useFill = attempt % 2 == 0;
        if (useAlign && !hasAlign) continue;
        std::size_t k = j + (useAlign ? 1 : 0);
        std::string_view fill = " ";
        if (useFill) {
            if (k >= raw.size() || raw[k] != ':') continue;
            const std::size_t len = fillLength(raw, k + 1);
            if (len == 0) continue;
            fill = raw.substr(k + 1, len);
            k += 1 + len;
        }
        if (parseEnd(raw, k, d)) {
            d.width = width;
            d.alignLeft = useAlign && (raw[j] == 'l' || raw[j] == 'L');
            d.fill = fill;
            return true;
        }
    }
    return false;
}

// The value a directive reads: a value, or a text taken from the format text.
struct Arg {
    const Value* value = nullptr;
    std::string_view text;

    double number() const { return value ? value->toNumber() : Value::textToNumber(text); }
    void appendText(std::string& out, const platform::core::Clock* clock) const {
        if (!value)
            out += text;
        else if (value->isText())
            out += value->asText();
        else
            value->appendText(out, clock);
    }
    double dateMs() const {
        if (value && value->isDate()) return value->asDate();
        return number();
    }
};

// Loose equality and relational comparison of a value with a text, without making a value of it.
bool equalsText(const Value& v, std::string_view t) {
    switch (v.kind()) {
        case Value::Kind::Undefined:
        case Value::Kind::Null:
            // Undefined and null equal no text, so in an expression `=` fails for them and `<>`
            // holds.
            return false;
        case Value::Kind::Boolean:
        case Value::Kind::Number:
            return v.toNumber() == Value::textToNumber(t);
        case Value::Kind::Text:
            return v.asText() == t;
        default:
            return v.toText() == t;
    }
}

bool holds(int c, Value::Relation r) {
    switch (r) {
        case Value::Relation::Less:
            return c < 0;
        case Value::Relation::LessOrEqual:
            return c <= 0;
        case Value::Relation::Greater:
            return c > 0;
        case Value::Relation::GreaterOrEqual:
            return c >= 0;
    }
    return false;
}

bool relatesToText(const Value& v, std::string_view t, Value::Relation r) {
    if (v.isText()) return holds(Utf16::compare(v.asText(), t), r);
    const double x = v.toNumber(), y = Value::textToNumber(t);
    // Without this a NaN would fall through as 0, meaning equal, and satisfy `<=` and `>=`.
    if (std::isnan(x) || std::isnan(y)) return false;
    return holds(x < y ? -1 : (x > y ? 1 : 0), r);
}

// `[!]name[comparator value]?positive[:negative]`; the expression's own text when it
// does not have that form.
std::string_view evaluateExpression(std::string_view e, const Value& dict) {
    std::size_t i = 0;
    const bool negate = i < e.size() && e[i] == '!';
    if (negate) ++i;
    if (i >= e.size() || !isLetter(e[i])) return e;
    const std::size_t nameStart = i;
    while (i < e.size() && isWordChar(e[i])) ++i;
    const std::string_view name = e.substr(nameStart, i - nameStart);
    const std::size_t cmpStart = i;
    while (i < e.size() && i < cmpStart + 2 && (e[i] == '<' || e[i] == '>' || e[i] == '=')) ++i;
    const std::string_view comparator = e.substr(cmpStart, i - cmpStart);
    const std::size_t valueStart = i;
    while (i < e.size() && (isWordChar(e[i]) || e[i] == '.')) ++i;
    const std::string_view operand = e.substr(valueStart, i - valueStart);
    if (i >= e.size() || e[i] != '?') return e;
    ++i;
    const std::size_t colon = e.find(':', i);
    const std::string_view positive =
        e.substr(i, colon == std::string_view::npos ? std::string_view::npos : colon - i);
    // An empty branch makes the whole expression plain text, as does a missing '?'; leaving out
    // the colon is allowed and gives an empty negative.
    if (positive.empty()) return e;
    std::string_view negative;
    if (colon != std::string_view::npos) {
        negative = e.substr(colon + 1);
        if (negative.empty()) return e;
    }

    const Value* found = dict.find(name);
    const Value& v = found ? *found : ABSENT;
    bool test;
    if (comparator.empty() || operand.empty()) {
        test = v.toBoolean();
    } else {
        using R = Value::Relation;
        const bool isEq = comparator == "=", isNe = comparator == "<>";
        const bool isRel = comparator == "<" || comparator == ">" || comparator == "<=" || comparator == ">=";
        const R rel = comparator == "<"    ? R::Less
                      : comparator == "<=" ? R::LessOrEqual
                      : comparator == ">"  ? R::Greater
                                           : R::GreaterOrEqual;
        Value typed;  // the operand read by the kind of the value; none means "as a text"
        bool asText = false;
        if (v.isBoolean()) {
            // Any operand but the exact word false counts as true, `0` included.
            typed = Value(operand != "false");
        } else if (v.isNumber()) {
            const double n = v.asNumber();
            // A value that is whole and fits 32 bits reads the operand as a 32-bit integer, any
            // other number as a double. With count 3, count>1 compares 3 with 1 and picks the
            // positive branch.
            const bool whole32 = std::trunc(n) == n && n >= -2147483648.0 && n <= 2147483647.0;
            typed = whole32 ? Value(Value::toInt32(Value::textToNumber(operand)))
                            : Value(Value::textToNumber(operand));
        } else {
            asText = true;
        }
        if (isEq || isNe) {
            const bool eq = asText ? equalsText(v, operand) : Value::looseEquals(v, typed);
            test = isEq ? eq : !eq;
        } else if (isRel) {
            test = asText ? relatesToText(v, operand, rel) : Value::compare(v, typed, rel);
        } else {
            test = false;
        }
    }
    // Negation comes last and covers the comparison: with count 1, !count>1?a:b gives a.
    if (negate) test = !test;
    return test ? positive : negative;
}

void appendInt(std::string& out, int64_t n, int base) {
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, n, base);
    out.append(buf, r.ptr);
}

// Fixed-point text rounded to nearest from the exact stored value, ties away from zero.
void appendFixed(std::string& out, double x, int precision) {
    if (!std::isfinite(x) || std::fabs(x) >= 1e21) {
        Value::appendNumber(out, x);
        return;
    }
    if (x == 0) x = 0.0;  // no "-0.00"
    precision = std::min(precision, MAX_PRECISION);
    // An exact tie at this precision is an odd multiple of 2^-(precision+1).
    bool tie = false;
    if (x != 0) {
        int e;
        // Takes the value apart into an odd whole number times a power of two. For 0.125 that is 1
        // times 2^-3, a tie at precision 2; for 0.375 at precision 1 it is 3 times 2^-3, no tie.
        const double m = std::frexp(std::fabs(x), &e);
        auto mant = static_cast<uint64_t>(std::ldexp(m, 53));
        int exp2 = e - 53;
        while ((mant & 1) == 0) mant >>= 1, ++exp2;
        tie = exp2 == -(precision + 1);
    }
    char buf[64];
    // Off a tie the nearest text is the same under either tie rule, so to_chars serves; on a tie
    // it would round to even, 0.125 to 0.12.
    if (!tie) {
        const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, precision);
        out.append(buf, r.ptr);
        return;
    }
    // The value has exactly one more digit, a 5: drop it and round the magnitude up.
    auto r = std::to_chars(buf + 1, buf + sizeof buf, std::fabs(x), std::chars_format::fixed, precision + 1);
    char* last = r.ptr - 1;
    if (precision == 0) --last;  // "2.5": drop the point too
    char* p = last - 1;
    // Adds one to the last kept digit and carries leftwards across nines and the point: 0.125 at
    // precision 2 is cut to 0.12, then becomes 0.13.
    bool carry = true;
    for (; carry && p > buf; --p) {
        if (*p == '.') continue;
        if (*p == '9') {
            *p = '0';
        } else {
            ++*p;
            carry = false;
        }
    }
    char* begin = buf + 1;
    // Still carrying means that the kept digits were all nines; the byte left free at the front
    // takes the new 1, so 9.5 at precision 0 gives 10.
    if (carry) *(begin = buf) = '1';
    if (x < 0) out += '-';
    out.append(begin, last);
}

void appendDateField(std::string& out, char conversion, double ms, const platform::core::Clock* clock) {
    LocalTime t;
    if (!Value::localTimeOf(ms, clock, t)) {
        switch (conversion) {
            case 'p':
                out += "a.m";
                return;
            case 'c':
                out += "Invalid Date";
                return;
            case 'y':
                out += 'N';  // the third character of "NaN"
                return;
            default:
                out += "NaN";
                return;
        }
    }
    switch (conversion) {
        case 'D':
            appendInt(out, t.day, 10);
            return;
        case 'Y':
            appendInt(out, t.year, 10);
            return;
        case 'y': {
            char buf[16];
            const auto r = std::to_chars(buf, buf + sizeof buf, t.year);
            const std::string_view year(buf, static_cast<std::size_t>(r.ptr - buf));
            // Third and fourth digits of the year: 2024 gives 24; a year of two digits or fewer
            // adds nothing.
            if (year.size() > 2) out += year.substr(2, 2);
            return;
        }
        case 'm':
            appendInt(out, t.month, 10);
            return;
        case 'H':
            appendInt(out, t.hour, 10);
            return;
        case 'I':
            // Midnight and noon both show as 12, and 13 as 1.
            appendInt(out, t.hour % 12 == 0 ? 12 : t.hour % 12, 10);
            return;
        case 'p':
            out += t.hour >= 12 ? "p.m" : "a.m";
            return;
        case 'M':
            appendInt(out, t.minute, 10);
            return;
        case 'S':
            appendInt(out, t.second, 10);
            return;
        case 'c':
            Value::appendDateText(out, ms, clock, false);
            return;
        default:
            return;
    }
}

// Appends the conversion of `arg`; false for a letter that is no conversion.
bool convert(std::string& out, const Directive& d, const Arg& arg, const platform::core::Clock* clock) {
    switch (d.conversion) {
        case 's':
            arg.appendText(out, clock);
            return true;
        case 'd':
            appendInt(out, Value::toInt32(arg.number()), 10);
            return true;
        case 'f':
            if (d.precision < 0)
                Value::appendNumber(out, arg.number());
            else
                appendFixed(out, arg.number(), d.precision);
            return true;
        case 'o':
        case 'x': {
            // Held in 64 bits so that negating -2147483648 below does not overflow.
            const int64_t n = Value::toInt32(arg.number());
            out += d.conversion == 'o' ? "0" : "0x";
            if (n < 0) out += '-';
            appendInt(out, n < 0 ? -n : n, d.conversion == 'o' ? 8 : 16);
            return true;
        }
        case '%':
            out += '%';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'D':
        case 'Y':
        case 'y':
        case 'm':
        case 'H':
        case 'I':
        case 'p':
        case 'M':
        case 'S':
        case 'c': {
            double ms = arg.dateMs();
            // A plain number read as a time loses its fraction of a millisecond; a date value is
            // passed on as it is.
            if (!(arg.value && arg.value->isDate()) && std::isfinite(ms)) ms = std::trunc(ms);
            appendDateField(out, d.conversion, ms, clock);
            return true;
        }
        default:
            // Nothing has been appended yet, which lets formatInto put the directive's own text
            // here instead.
            return false;
    }
}

void pad(std::string& out, std::size_t start, const Directive& d) {
    // Measures only what this directive appended, in UTF-16 units rather than bytes, so é counts
    // as one. Longer text is not cut to the width.
    const std::size_t length = Utf16::length(std::string_view(out).substr(start));
    if (d.width < 0 || length >= static_cast<std::size_t>(d.width)) return;
    const std::size_t count = static_cast<std::size_t>(d.width) - length;
    if (d.fill.size() == 1) {
        if (d.alignLeft)
            out.append(count, d.fill[0]);
        else
            out.insert(start, count, d.fill[0]);
        return;
    }
    // A fill of several bytes goes in whole each time; as the copies are alike, inserting them one
    // by one at the start gives the right text.
    for (std::size_t k = 0; k < count; ++k) {
        if (d.alignLeft)
            out += d.fill;
        else
            out.insert(start, d.fill);
    }
}

}  // namespace

std::string Formatter::formatList(const Value& dict, std::string_view raw, std::span<const Value> args) {
    std::string out;
    formatInto(out, dict, raw, args);
    return out;
}

void Formatter::formatInto(std::string& out, const Value& dict, std::string_view raw,
                           std::span<const Value> args) {
    if (args.size() == 1 && args[0].isList()) args = std::span<const Value>(args[0].asList());
    out.reserve(out.size() + raw.size());  // a short result stays in the string's own buffer
    std::size_t next = 0;                  // the next argument by order
    std::size_t copied = 0;
    std::size_t search = 0;
    Directive d;
    while ((search = raw.find('%', search)) != std::string_view::npos) {
        if (!parseDirective(raw, search, d)) {
            // Moves past this '%' only, so a directive may still begin right behind it. `copied`
            // stays, and the skipped text goes out with the next run.
            ++search;
            continue;
        }
        out.append(raw.substr(copied, d.begin - copied));
        copied = search = d.end;

        Arg arg;
        if (d.hasName) {
            const Value* v = dict.find(d.name);
            arg.value = v ? v : &ABSENT;
        } else if (d.hasExpression) {
            arg.text = evaluateExpression(d.expression, dict);
        } else if (d.position >= 0) {
            arg.value = static_cast<std::size_t>(d.position) < args.size() ? &args[d.position] : &EMPTY_TEXT;
        } else {
            arg.value = next < args.size() ? &args[next] : &EMPTY_TEXT;
            // Only directives without a name, expression or position advance the order: in %s %0$s
            // %s the last takes the second argument.
            ++next;
        }
        const std::size_t start = out.size();
        if (!convert(out, d, arg, _clock)) {
            // An unknown letter such as %q leaves the directive as written, without padding; an
            // argument taken by order stays used.
            out.append(raw.substr(d.begin, d.end - d.begin));
            continue;
        }
        pad(out, start, d);
    }
    out.append(raw.substr(copied));
}

}  // namespace game
