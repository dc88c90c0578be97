/*
 * Sets numeric properties by name and reads them back, which is the way a tween reaches its
 * target. A table runs the same set and read over quads, text fields and filters, including names
 * inherited from a base class. Names a class does not know must be turned down by both calls and
 * make a tween throw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/display/BlurFilter.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"

using namespace platform::display;

namespace {

struct Case {
    const char* name;
    // A factory rather than an object: each row gets a new one, so no row sees what an earlier row
    // has set.
    std::function<std::shared_ptr<INumericProperties>()> make;
    const char* property;
    double set;
    // Differs from the value set where the setter limits it: an alpha of 2 reads 1, and 0x1ffffff
    // loses its top bit to read 0xffffff.
    double reads;  // what the property reads after the set
};

// Each class answers its own names and those of its base; every name writes what it reads.
TEST(NumericProperties, EachNameReadsWhatItsSetterMade) {
    // The factories return different pointer types, which std::function converts to the common
    // interface. The quad is 10 by 20, so the width row (30) and the height row (5) both ask for a
    // real change.
    const auto quad = [] { return std::make_shared<Quad>(10, 20); };
    const auto text = [] { return std::make_shared<TextField>(50, 20, "x"); };
    const auto blur = [] { return std::make_shared<BlurFilter>(); };
    const auto glow = [] { return std::make_shared<GlowFilter>(); };
    const auto shadow = [] { return std::make_shared<DropShadowFilter>(); };
    const Case cases[] = {
        {"x", quad, "x", 3, 3},
        {"y", quad, "y", 4, 4},
        {"pivotX", quad, "pivotX", 5, 5},
        {"pivotY", quad, "pivotY", 6, 6},
        {"scaleX", quad, "scaleX", 2, 2},
        {"scaleY", quad, "scaleY", 3, 3},
        {"scale sets both, reads x", quad, "scale", 4, 4},
        {"rotation, normalised", quad, "rotation", 0.5, 0.5},
        {"skewX", quad, "skewX", 0.25, 0.25},
        {"skewY", quad, "skewY", 0.125, 0.125},
        {"alpha, clamped", quad, "alpha", 2, 1},
        {"width rescales", quad, "width", 30, 30},
        {"height rescales", quad, "height", 5, 5},
        {"quad colour", quad, "color", 0x123456, 0x123456},
        {"quad colour keeps 24 bits", quad, "color", 0x1ffffff, 0xffffff},
        {"text colour", text, "color", 0xabcdef, 0xabcdef},
        {"text font size", text, "fontSize", 30, 30},
        {"text x from the base", text, "x", 7, 7},
        {"blurX", blur, "blurX", 3, 3},
        {"blurY", blur, "blurY", 2, 2},
        {"blur reads blurX", blur, "blur", 4, 4},
        {"blur resolution, clamped", blur, "resolution", 2, 1},
        {"glow blur", glow, "blur", 5, 5},
        {"glow alpha", glow, "alpha", 0.5, 0.5},
        {"glow strength", glow, "strength", 2, 2},
        {"glow resolution", glow, "resolution", 0.5, 0.5},
        {"shadow distance", shadow, "distance", 8, 8},
        {"shadow angle", shadow, "angle", 1.5, 1.5},
        {"shadow strength from the glow", shadow, "strength", 3, 3},
    };
    for (const Case& c : cases) {
        const auto object = c.make();
        // The set reports whether the name is known. Stopping here on failure keeps the read below
        // from being judged on a value that was never set, and the row's name says which one
        // failed.
        ASSERT_TRUE(object->setNumericProperty(c.property, c.set)) << c.name;
        const auto read = object->numericProperty(c.property);
        // The read may come back empty for an unknown name, so it is checked before it is
        // dereferenced.
        ASSERT_TRUE(read) << c.name;
        EXPECT_NEAR(*read, c.reads, 1e-5) << c.name;
    }
    // "scale" and "blur" set both axes.
    const auto scaled = quad();
    // Reading "scale" or "blur" gives the x axis alone, so the table would pass even if y were
    // left untouched. The y axis is therefore read directly.
    scaled->setNumericProperty("scale", 3);
    EXPECT_FLOAT_EQ(scaled->scaleY(), 3);
    const auto blurred = std::make_shared<BlurFilter>();
    blurred->setNumericProperty("blur", 6);
    EXPECT_FLOAT_EQ(blurred->blurY(), 6);
}

TEST(NumericProperties, AnUnknownNameIsNoPropertyAndATweenOfItFailsAsBefore) {
    const auto quad = std::make_shared<Quad>(1, 1);
    const auto glow = std::make_shared<GlowFilter>();
    // Near misses as well as plain strangers: another spelling, an empty name, the wrong case, and
    // two names that belong to a text field and a shadow filter but not to a quad.
    for (const char* name : {"colour", "", "X", "fontSize", "distance"}) {
        EXPECT_FALSE(quad->numericProperty(name)) << name;
        EXPECT_FALSE(quad->setNumericProperty(name, 1)) << name;
    }
    EXPECT_FALSE(glow->numericProperty("color")) << "the glow's colour is no numeric property";
    EXPECT_FALSE(glow->setNumericProperty("x", 1));
    Tween tween(quad, 1.0);
    // The message is compared as well as the type, so EXPECT_THROW would not do. FAIL catches the
    // case where nothing is thrown, and an exception of another type passes this handler and fails
    // the test in GoogleTest.
    try {
        tween.animate("colour", 1);
        FAIL() << "no such property";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Tween: the target has no numeric property \"colour\"");
    }
}

}  // namespace
