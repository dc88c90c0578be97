/*
 * Looks up a pictogram's code point by name, takes that glyph from the icon font and puts its
 * outline, scaled and centred, into a cairo path. The name table is shared by path() and names().
 * The font is opened once by the constructor and kept as long as the object lives; filling or
 * stroking the outline is left to the caller.
 */
#include "Pictograms.h"

#include <algorithm>
#include <map>

#include "BitmapFontMaker.h"
#include "FontFile.h"
#include "platform/core/Error.h"

namespace content {

using platform::core::Error;

namespace {

// The icon font's code points of the pictograms the demo content uses.
const std::map<std::string, unsigned long>& codePoints() {
    // Built on first use and shared from then on. Two names may have one code point, as "bolt" and
    // "flash" do, but a name entered twice would keep just its first entry, without an error.
    static const std::map<std::string, unsigned long> points = {
        {"anchor", 0xf13d},
        {"archive", 0xf187},
        {"balance-scale", 0xf24e},
        {"ban", 0xf05e},
        {"bell", 0xf0f3},
        {"binoculars", 0xf1e5},
        {"bolt", 0xf0e7},
        {"bomb", 0xf1e2},
        {"book", 0xf02d},
        {"briefcase", 0xf0b1},
        {"bullhorn", 0xf0a1},
        {"calendar", 0xf073},
        {"camera", 0xf030},
        {"certificate", 0xf0a3},
        {"check", 0xf00c},
        {"clock", 0xf017},
        {"cloud", 0xf0c2},
        {"coffee", 0xf0f4},
        {"cog", 0xf013},
        {"comments", 0xf086},
        {"compass", 0xf14e},
        {"credit-card", 0xf09d},
        {"crosshairs", 0xf05b},
        {"cube", 0xf1b2},
        {"cubes", 0xf1b3},
        {"cutlery", 0xf0f5},
        {"diamond", 0xf219},
        {"envelope", 0xf0e0},
        {"exchange", 0xf0ec},
        {"eye", 0xf06e},
        {"file-text", 0xf15c},
        {"film", 0xf008},
        {"fire", 0xf06d},
        {"flag-checkered", 0xf11e},
        {"flask", 0xf0c3},
        {"folder-open", 0xf07c},
        {"gamepad", 0xf11b},
        {"gift", 0xf06b},
        {"glass", 0xf000},
        {"globe", 0xf0ac},
        {"hand-paper", 0xf256},
        {"heart", 0xf004},
        {"home", 0xf015},
        {"hourglass", 0xf254},
        {"hourglass-half", 0xf252},
        {"key", 0xf084},
        {"leaf", 0xf06c},
        {"life-ring", 0xf1cd},
        {"lightbulb", 0xf0eb},
        {"list", 0xf03a},
        {"lock", 0xf023},
        {"magic", 0xf0d0},
        {"magnet", 0xf076},
        {"map", 0xf279},
        {"map-marker", 0xf041},
        {"mobile", 0xf10b},
        {"money", 0xf0d6},
        {"moon", 0xf186},
        {"newspaper", 0xf1ea},
        {"paint-brush", 0xf1fc},
        {"paw", 0xf1b0},
        {"picture", 0xf03e},
        {"play-circle", 0xf144},
        {"puzzle-piece", 0xf12e},
        {"question", 0xf128},
        {"refresh", 0xf021},
        {"rocket", 0xf135},
        {"search", 0xf002},
        {"search-plus", 0xf00e},
        {"shield", 0xf132},
        {"ship", 0xf21a},
        {"shopping-cart", 0xf07a},
        {"snowflake", 0xf2dc},
        {"star", 0xf005},
        {"sun", 0xf185},
        {"tag", 0xf02b},
        {"th", 0xf00a},
        {"ticket", 0xf145},
        {"tint", 0xf043},
        {"trophy", 0xf091},
        {"umbrella", 0xf0e9},
        {"university", 0xf19c},
        {"user", 0xf007},
        {"user-secret", 0xf21b},
        {"users", 0xf0c0},
        {"wrench", 0xf0ad},
        {"flash", 0xf0e7},
        {"thermometer", 0xf2c7},
        {"spoon", 0xf1b1},
        {"suitcase", 0xf0f2},
        {"image", 0xf03e},
        {"eyedropper", 0xf1fb},
        {"tree", 0xf1bb},
        {"video-camera", 0xf03d},
        {"birthday-cake", 0xf1fd},
        {"star-half", 0xf123},
        {"random", 0xf074},
        {"arrows-h", 0xf07e},
        // The zoom lessons: a pointing hand and the lens with a minus.
        {"hand-pointer-o", 0xf25a},
        {"search-minus", 0xf010},
    };
    return points;
}

// The em size the outlines are taken at before they are fitted.
constexpr double EM = 256;

}  // namespace

Pictograms::Pictograms(const std::vector<std::filesystem::path>& fontFolders)
    : _font(std::make_unique<FontFile>(findFontFile(FONT_FILE, FONT_PACKAGE, fontFolders))) {}

// Defined here, where FontFile is a complete type; the unique_ptr could not destroy it from the
// header's forward declaration.
Pictograms::~Pictograms() = default;

void Pictograms::path(cairo_t* cr, const std::string& name, double cx, double cy, double size) const {
    const auto found = codePoints().find(name);
    if (found == codePoints().end()) throw Error("\"" + name + "\" is not a pictogram of the icon font");
    const unsigned long index = _font->glyphIndex(found->second);
    // A font uses glyph 0 for characters it lacks. Both lookups are checked before the context is
    // touched.
    if (index == 0)
        throw Error("the icon font " + FONT_FILE + " has no glyph for the pictogram \"" + name + "\"");

    // The save covers font, options and matrix but not the path, so the restore gives the caller
    // its own state back and leaves the outline in place.
    cairo_save(cr);
    cairo_set_font_face(cr, _font->face());
    cairo_set_font_size(cr, EM);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would bend the outline to the pixel grid at the EM size, and the scaling below would
    // carry that along.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_glyph_t glyph{index, 0, 0};
    cairo_text_extents_t extents;
    cairo_glyph_extents(cr, &glyph, 1, &extents);
    const double side = std::max(extents.width, extents.height);
    if (side <= 0) {
        // The exception skips the restore below, so it is done here first; a side of 0 must not
        // reach the division.
        cairo_restore(cr);
        throw Error("the pictogram \"" + name + "\" is empty");
    }
    // The longer side gets the full size: an outline of 200 by 160 with size 50 gives k = 0.25 and
    // becomes 50 by 40.
    const double k = size / side;
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, k, k);
    // Moves the middle of the outline's box to the origin. With a y_bearing of -180 and a height
    // of 160, y is 100, so the box runs from -80 to 80.
    glyph.x = -(extents.x_bearing + extents.width / 2);
    glyph.y = -(extents.y_bearing + extents.height / 2);
    cairo_glyph_path(cr, &glyph, 1);
    cairo_restore(cr);
}

std::vector<std::string> Pictograms::names() {
    std::vector<std::string> out;
    // Map order, so the names come out sorted and not as listed above.
    for (const auto& [name, point] : codePoints()) out.push_back(name);
    return out;
}

}  // namespace content
