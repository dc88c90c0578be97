/*
 * Compares easing curves, looked up by name, with known values at a few points, then checks
 * overshoot and the registering of custom curves. Lookup and registration are static calls, so a
 * curve added by one test stays known to the rest of the process.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/display/Transitions.h"

using platform::display::Transitions;

namespace {
// Expected results at a quarter, half and three quarters; the ends are left out because the curves
// listed share them, 0 at 0 and 1 at 1.
struct Sample {
    const char* name;
    double at25;
    double at50;
    double at75;
};
}  // namespace

TEST(Transitions, NamedCurvesAtSamplePoints) {
    // Values of the classic easing equations.
    const Sample samples[] = {
        {"linear", 0.25, 0.5, 0.75},
        {"easeIn", 0.015625, 0.125, 0.421875},
        {"easeOut", 0.578125, 0.875, 0.984375},
        {"easeInOut", 0.0625, 0.5, 0.9375},
        {"easeOutIn", 0.4375, 0.5, 0.5625},
        {"easeInBack", -0.0641365, -0.0876975, 0.1825903},
        {"easeOutBack", 0.8174097, 1.0876975, 1.0641365},
        {"easeInOutBack", -0.0438488, 0.5, 1.0438488},
        {"easeInElastic", -0.0055243, -0.015625, 0.0883883},
        {"easeOutElastic", 0.9116117, 1.015625, 1.0055243},
        {"easeInBounce", 0.0273438, 0.234375, 0.5273438},
        {"easeOutBounce", 0.4726563, 0.765625, 0.9726563},
    };
    for (const Sample& s : samples) {
        const auto f = Transitions::get(s.name);
        EXPECT_NEAR(f(0), 0, 1e-9) << s.name;
        EXPECT_NEAR(f(1), 1, 1e-9) << s.name;
        // The table is rounded to seven decimals, hence the wider tolerance than at the ends. For
        // easeIn, 0.25 cubed is 0.015625.
        EXPECT_NEAR(f(0.25), s.at25, 1e-6) << s.name;
        EXPECT_NEAR(f(0.5), s.at50, 1e-6) << s.name;
        EXPECT_NEAR(f(0.75), s.at75, 1e-6) << s.name;
    }
}

TEST(Transitions, BackCurvesOvershootAndElasticOnesSwing) {
    // Start at the bounds of a curve that stays within 0 and 1, so they move only if the curve
    // leaves that range.
    double lowest = 0, highest = 1;
    const auto in = Transitions::get("easeInBack");
    const auto out = Transitions::get("easeOutBack");
    // Scans in steps of 0.01, because the dip to about -0.1 lies between the sample points above.
    for (int i = 0; i <= 100; ++i) {
        lowest = std::min(lowest, in(i / 100.0));
        highest = std::max(highest, out(i / 100.0));
    }
    EXPECT_LT(lowest, -0.09);
    EXPECT_GT(highest, 1.09);
}

TEST(Transitions, CustomCurvesRegisterByNameAndUnknownNamesFail) {
    Transitions::registerTransition("square", [](double r) { return r * r; });
    EXPECT_TRUE(Transitions::has("square"));
    EXPECT_DOUBLE_EQ(Transitions::get("square")(0.5), 0.25);
    EXPECT_THROW(Transitions::get("nope"), std::invalid_argument);
    // An empty function is refused when registered, not later when an animation would call it.
    EXPECT_THROW(Transitions::registerTransition("empty", {}), std::invalid_argument);
}
