/*
 * Draws small pictures in memory and judges them by their pixels: where ink falls, how many
 * colours it has and whether two drawings agree. drawn gives a callback a canvas on a fresh
 * surface, and coverage sorts the result into pixels inside and outside a box. The texture test
 * goes through paintTexture with a JSON description instead, and failure turns its error into
 * text. Bounds and thresholds are used in place of stored reference pictures, so a drawing can
 * change in detail and still pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CairoSurface.h"
#include "Characters.h"
#include "Drawing.h"
#include "Objects.h"
#include "Pictograms.h"
#include "RoomScoreFont.h"
#include "TexturePainter.h"
#include "platform/core/Error.h"

using namespace content;
using nlohmann::json;
using ::testing::HasSubstr;

namespace {

uint32_t pixel(const CairoSurface& s, int x, int y) {
    // Cairo may still hold pending drawing, so it is flushed before the pixel memory is read
    // directly.
    cairo_surface_flush(s.get());
    // Rows are stepped in bytes by the stride, which can be wider than the pixels in a row.
    const auto* row = cairo_image_surface_get_data(s.get()) +
                      static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(s.get());
    return reinterpret_cast<const uint32_t*>(row)[x];
}

uint32_t alpha(const CairoSurface& s, int x, int y) {
    return pixel(s, x, y) >> 24;
}

// The drawn pixels inside and outside a box of the picture, and the colours of those inside.
struct Coverage {
    int inside = 0, outside = 0;
    std::set<uint32_t> colours;
};

Coverage coverage(const CairoSurface& s, int left, int top, int width, int height) {
    Coverage c;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            if (alpha(s, x, y) == 0) continue;
            // The far edges are excluded: left 99 and width 102 take in columns 99 to 200.
            const bool in = x >= left && x < left + width && y >= top && y < top + height;
            (in ? c.inside : c.outside)++;
            if (in) c.colours.insert(pixel(s, x, y));
        }
    return c;
}

template <typename Draw>
std::unique_ptr<CairoSurface> drawn(int width, int height, Draw draw) {
    auto surface = std::make_unique<CairoSurface>(width, height);
    cairo_t* cr = cairo_create(surface->get());
    // The context is released even when draw throws, which the tests of unknown names provoke on
    // purpose.
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> owner(cr, &cairo_destroy);
    drawing::Canvas canvas(cr);
    draw(canvas);
    return surface;
}

std::string failure(const json& texture) {
    try {
        paintTexture(texture, "t.json");
    } catch (const platform::core::Error& e) {
        return e.message();
    }
    return "";
}

}  // namespace

// A drawer that reaches outside its frame is cut off in every texture it lands in.
TEST(Drawing, EveryObjectStaysInsideItsBoxAndIsShaded) {
    for (const std::string& kind : Objects::kinds()) {
        const auto s = drawn(300, 300, [&](drawing::Canvas& c) {
            c.translate(100, 100);
            Objects::draw(c, kind, 100, 100, Objects::defaultColour(kind));
        });
        // The object's box covers pixels 100 to 199; the extra pixel on each side allows for
        // softened edges, and the wide surface leaves room for stray ink to be seen.
        const Coverage c = coverage(*s, 99, 99, 102, 102);
        EXPECT_EQ(c.outside, 0) << kind << " draws outside its box";
        EXPECT_GT(c.inside, 400) << kind << " draws next to nothing";
        EXPECT_GT(c.colours.size(), 16u) << kind << " is drawn flat";
    }
    EXPECT_THROW(drawn(10, 10, [](drawing::Canvas& c) { Objects::draw(c, "spaceship", 10, 10, {}); }),
                 platform::core::Error);
}

TEST(Drawing, EveryPictogramNamedHasItsGlyphAndFillsItsSquare) {
    const Pictograms icons(RoomScoreFont::fontFolders());
    for (const std::string& name : Pictograms::names()) {
        const auto s = drawn(96, 96, [&](drawing::Canvas& c) {
            icons.path(c.cr(), name, 48, 48, 64);
            c.fill(drawing::flat({1, 1, 1, 1}));
        });
        // A 64 square centred on 48 covers pixels 16 to 79, and one more is allowed on each side.
        const Coverage c = coverage(*s, 15, 15, 66, 66);
        EXPECT_EQ(c.outside, 0) << name;
        EXPECT_GT(c.inside, 300) << name;
    }
    try {
        drawn(8, 8, [&](drawing::Canvas& c) { icons.path(c.cr(), "letter-b", 4, 4, 8); });
        ADD_FAILURE() << "an unknown pictogram was drawn";
    } catch (const platform::core::Error& e) {
        EXPECT_THAT(e.message(), HasSubstr("\"letter-b\" is not a pictogram"));
    }
}

TEST(Drawing, CharactersShowTheirMoodInTheirFaces) {
    for (const std::string& look : Characters::looks()) {
        // Identical pictures collapse into one entry of the set, so its size equals the number of
        // moods only if no two faces match. Looks are not compared with each other.
        std::set<std::vector<uint32_t>> faces;
        for (const std::string& mood : Characters::moods()) {
            const auto s = drawn(120, 210, [&](drawing::Canvas& c) {
                Characters::draw(c, look, mood, Characters::Framing::Figure, 120, 210);
            });
            EXPECT_GT(coverage(*s, 0, 0, 120, 210).colours.size(), 64u) << look << "/" << mood;
            std::vector<uint32_t> face;
            // The compared window is columns 30 to 89 and rows 30 to 79; differences in pose
            // elsewhere do not count.
            for (int y = 30; y < 80; ++y)
                for (int x = 30; x < 90; ++x) face.push_back(pixel(*s, x, y));
            faces.insert(face);
        }
        EXPECT_EQ(faces.size(), Characters::moods().size()) << look << ": two moods share a face";
    }
    EXPECT_THROW(drawn(10, 10,
                       [](drawing::Canvas& c) {
                           Characters::draw(c, "nobody", "sad", Characters::Framing::Portrait, 10, 10);
                       }),
                 platform::core::Error);
}

TEST(Drawing, ABlurSpreadsAPointEvenlyAndTheSameEachTime) {
    const auto blurred = [] {
        auto s = drawn(21, 21, [](drawing::Canvas& c) {
            c.rect(10, 10, 1, 1).fill(drawing::flat({1, 1, 1, 1}));
        });
        drawing::blur(*s, 2);
        return s;
    };
    const auto a = blurred(), b = blurred();
    int total = 0;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x) {
            EXPECT_EQ(pixel(*a, x, y), pixel(*b, x, y));
            // The one lit pixel sits at the centre of a 21 by 21 picture, so the mirror of x, y is
            // 20 - x, 20 - y.
            EXPECT_EQ(alpha(*a, x, y), alpha(*a, 20 - x, 20 - y)) << x << "," << y;
            total += static_cast<int>(alpha(*a, x, y));
        }
    EXPECT_LT(alpha(*a, 10, 10), 255u);
    EXPECT_GT(alpha(*a, 13, 10), 0u);
    EXPECT_NEAR(total, 255, 40);  // the light is spread, not lost
}

TEST(TexturePainter, ShadowsEraserAndDrawnShapesPaintWhereTheySay) {
    const json square = {{"shape", "rect"}, {"x", 8},       {"y", 8},
                         {"width", 16},     {"height", 16}, {"fill", "#ff0000"}};
    json shadowed = square;
    // The square covers pixels 8 to 23 and its shadow, moved by 6, covers 14 to 29 before
    // blurring. Thus (26, 26) is shadow alone, (10, 10) is square and (4, 4) is neither.
    shadowed["shadow"] = {{"dx", 6}, {"dy", 6}, {"blur", 1}, {"color", "#000000ff"}};
    json hole = {{"shape", "ellipse"}, {"cx", 16},     {"cy", 16}, {"r", 4},
                 {"fill", "#ffffff"},  {"erase", true}};
    const auto s = paintTexture({{"width", 40}, {"height", 40}, {"draw", {shadowed, hole}}}, "t.json");
    // The hole is drawn last and lies over both square and shadow, so it has to cut through the
    // two.
    EXPECT_EQ(alpha(*s, 16, 16), 0u);    // cut out
    EXPECT_EQ(alpha(*s, 10, 10), 255u);  // the square
    EXPECT_GT(alpha(*s, 26, 26), 200u);  // its shadow, down and to the right
    EXPECT_EQ(alpha(*s, 4, 4), 0u);      // nothing up and to the left
    EXPECT_EQ(pixel(*s, 26, 26) & 0xffffff, 0u);

    const json anchor = {{"shape", "object"}, {"object", "anchor"},     {"x", 0}, {"y", 0}, {"width", 40},
                         {"height", 40},      {"silhouette", "#00ff00"}};
    const auto green = paintTexture({{"width", 40}, {"height", 40}, {"draw", {anchor}}}, "t.json");
    const Coverage c = coverage(*green, 0, 0, 40, 40);
    EXPECT_GT(c.inside, 100);
    // The mask keeps red and blue, so a silhouette's pixels may differ in green and alpha only.
    for (const uint32_t colour : c.colours) EXPECT_EQ(colour & 0xff00ff, 0u) << std::hex << colour;

    // Wraps one shape in a small texture, which is why the faults below are all placed at draw[0].
    const auto at = [](json shape) { return json{{"width", 8}, {"height", 8}, {"draw", {shape}}}; };
    EXPECT_EQ(failure(at({{"shape", "object"}, {"object", "spaceship"}, {"width", 8}, {"height", 8}})),
              "t.json.draw[0].object: \"spaceship\" is not a kind of drawn object");
    EXPECT_THAT(failure(at({{"shape", "icon"}, {"icon", "letter-b"}, {"x", 4}, {"y", 4}, {"size", 8}})),
                HasSubstr("t.json.draw[0].icon: \"letter-b\" is not a pictogram"));
    EXPECT_EQ(failure(at({{"shape", "character"},
                          {"character", "assistant"},
                          {"framing", "full"},
                          {"width", 8},
                          {"height", 8}})),
              "t.json.draw[0].framing: must be \"figure\", \"bust\" or \"portrait\"");
    // An unknown character is reported at the shape itself, not at a field of it.
    EXPECT_THAT(failure(at({{"shape", "character"}, {"character", "nobody"}, {"width", 8}, {"height", 8}})),
                HasSubstr("t.json.draw[0]: \"nobody\" is not a drawn character"));
}
