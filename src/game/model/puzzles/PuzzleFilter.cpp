/*
 * Turns a configuration's filter descriptions into PuzzleFilter values. The list is walked entry
 * by entry: the entry's name picks the kind, and the kind decides which further fields are read.
 * Small readers convert the single values and fall back to a default when one is missing or
 * malformed, so only an entry without a known name is dropped.
 */
#include "game/model/puzzles/PuzzleFilter.h"

#include <cctype>

namespace game {

using platform::core::Value;

namespace {

double number(const Value& value, double fallback) {
    if (value.isNullish()) return fallback;
    const double n = value.toNumber();
    // NaN is the one value unequal to itself, so it gives the fallback too.
    return n == n ? n : fallback;
}

// `out` is written only once all `count` digits have proved valid; on failure the caller's value
// stays as it was.
bool hexDigits(const std::string& text, size_t from, size_t count, uint32_t& out) {
    if (text.size() < from + count) return false;
    uint32_t value = 0;
    for (size_t i = from; i < from + count; ++i) {
        const char c = text[i];
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        value =
            value * 16 + static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                                   ? c - '0'
                                                   : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
    }
    out = value;
    return true;
}

// "#RRGGBB" or "#RRGGBBAA"; a text of another form leaves the defaults.
void colour(const Value& value, uint32_t& rgb, double& alpha) {
    if (!value.isText()) return;
    const std::string& text = value.asText();
    uint32_t parsed = 0;
    if (text.empty() || text[0] != '#' || !hexDigits(text, 1, 6, parsed)) return;
    rgb = parsed;
    uint32_t a = 0;
    // Eight digits carry an alpha: "#FF000080" gives 0x80 = 128, so 128 / 255, about 0.5. With
    // fewer digits, or a bad alpha pair, the colour still counts and is opaque.
    alpha = text.size() >= 9 && hexDigits(text, 7, 2, a) ? a / 255.0 : 1.0;
}

// Only the text "true" sets a flag.
bool flag(const Value& value) {
    return value.isText() && value.asText() == "true";
}

// A number, a missing value or an unknown word counts as low.
int qualityOf(const Value& value) {
    if (value.isText()) {
        const std::string& text = value.asText();
        if (text == "low") return 1;
        if (text == "medium") return 2;
        if (text == "high") return 3;
    }
    return 1;
}

}  // namespace

std::optional<PuzzleFilter> PuzzleFilter::parse(const Value& d) {
    const Value name = d.get("filterName");
    if (!name.isText()) return std::nullopt;
    PuzzleFilter f;
    const std::string& kind = name.asText();
    if (kind == "bevelFilter")
        f.kind = Kind::Bevel;
    else if (kind == "blurFilter")
        f.kind = Kind::Blur;
    else if (kind == "dropShadowFilter")
        f.kind = Kind::DropShadow;
    else if (kind == "glowFilter")
        f.kind = Kind::Glow;
    else
        return std::nullopt;
    f.blurX = number(d.get("blurX"), 0);
    f.blurY = number(d.get("blurY"), 0);
    f.quality = qualityOf(d.get("quality"));
    // A blur has no further fields; the rest keep their defaults.
    if (f.kind == Kind::Blur) return f;
    f.knockout = flag(d.get("knockout"));
    // Strength is given in percent: 250 becomes 2.5, and a missing one becomes 1.
    f.strength = number(d.get("strength"), 100) / 100;
    if (f.kind == Kind::Bevel) {
        f.angle = number(d.get("angle"), 0);
        f.distance = number(d.get("distance"), 0);
        colour(d.get("highlightColor"), f.highlightColor, f.highlightAlpha);
        colour(d.get("shadowColor"), f.shadowColor, f.shadowAlpha);
        if (const Value type = d.get("type"); type.isText()) f.type = type.asText();
        return f;
    }
    colour(d.get("color"), f.color, f.alpha);
    f.inner = flag(d.get("inner"));
    if (f.kind == Kind::DropShadow) {
        f.angle = number(d.get("angle"), 0);
        f.distance = number(d.get("distance"), 0);
        f.hideObject = flag(d.get("hideObject"));
    }
    return f;
}

std::vector<PuzzleFilter> PuzzleFilter::parseList(const Value& config) {
    std::vector<PuzzleFilter> filters;
    const Value list = config.get("filters").get("filter");
    if (!list.isList()) return filters;
    // Descriptions that do not parse are skipped, so the result can be shorter than the list.
    for (const Value& description : list.asList())
        if (auto filter = parse(description)) filters.push_back(std::move(*filter));
    return filters;
}

}  // namespace game
