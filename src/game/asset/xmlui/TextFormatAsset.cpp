/*
 * Reads a text format's attributes once at construction and turns them into a display TextFormat
 * on request. The constructor also settles the face through EmbededFonts and may scale the size,
 * so textFormat only converts stored values. A missing fillColor fails construction; the other
 * attributes have fallbacks.
 */
#include "game/asset/xmlui/TextFormatAsset.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "game/EmbededFonts.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/model/Environment.h"
#include "platform/core/Error.h"
#include "platform/display/FontRegistry.h"

namespace game {

using platform::core::Value;
using platform::display::HorizontalAlign;

namespace {

double scaleFactorOf(const AssetEnvironment& env) {
    // Without an injector or a mapped Environment the factor is 1, which leaves sizes unchanged.
    platform::mvc::Injector* in = env.injector();
    if (!in || !in->hasMapping<Environment>()) return 1;
    return in->getInstance<Environment>()->scaleFactor();
}

}  // namespace

uint32_t TextFormatAsset::parseColor(const std::string& text) {
    if (text.size() < 2) return 0;
    // Skips the first character and reads the rest as hex: "#FF8000" gives 0xFF8000. Reading stops
    // at the first character that is not a hex digit.
    return static_cast<uint32_t>(std::strtoull(text.c_str() + 1, nullptr, 16));
}

TextFormatAsset::TextFormatAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                 const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _authoredFace(getFirst("face").value_or("")),
      _size(getFirst("size") ? getFirstNum("size") : std::numeric_limits<double>::quiet_NaN()),
      _alignment(getFirst("alignment").value_or("")),
      _bold(getFirstBool("bold", false)),
      _italic(getFirstBool("italic", false)) {
    const auto color = getFirst("fillColor");
    if (!color) throw platform::core::Error("The text format of " + _authoredFace + " has no fillColor");
    _fillColor = parseColor(*color);
    auto& fonts = platform::display::FontRegistry::instance();
    _face = EmbededFonts::packFace(_authoredFace,
                                   [&fonts](std::string_view face) { return fonts.hasBitmapFont(face); });
    // Scales only when the authored face is itself a registered bitmap font and was not replaced:
    // size 20 with factor 2 becomes 40. A substituted face keeps the authored size.
    if (_face == _authoredFace && fonts.hasBitmapFont(_authoredFace)) _size *= scaleFactorOf(*this->env());
}

platform::display::TextFormat TextFormatAsset::textFormat() const {
    platform::display::TextFormat format;
    format.font = _face;
    if (!std::isnan(_size)) format.size = static_cast<float>(_size);
    // Drops anything above the low 24 bits, so a stored 0x80FF0000 becomes 0xFF0000.
    format.color = _fillColor & 0xffffff;
    format.bold = _bold;
    format.italic = _italic;
    // An empty or unknown alignment falls back to left.
    format.horizontalAlign = _alignment == "center"  ? HorizontalAlign::Center
                             : _alignment == "right" ? HorizontalAlign::Right
                                                     : HorizontalAlign::Left;
    format.verticalAlign = platform::display::VerticalAlign::Center;
    return format;
}

}  // namespace game
