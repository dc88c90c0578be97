#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/view/map/PinPulse.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Sprite.h"

using namespace game;
using platform::display::ColorMatrixFilter;
using platform::display::Sprite;

// The rise follows (sin r + cos r² - 1) x 2.5 of the way with exact ends, the fall goes
// straight back, and the pin rests at 0.5 for 4 s before the next rise.
TEST(PinPulse, RisesAlongItsCurveFallsStraightAndRests) {
    EXPECT_DOUBLE_EQ(PinPulse::riseCurve(0), 0);
    EXPECT_DOUBLE_EQ(PinPulse::riseCurve(1), 1) << "the curve itself would end at 0.95";
    EXPECT_DOUBLE_EQ(PinPulse::riseCurve(0.5), (std::sin(0.5) + std::cos(0.25) - 1) * 2.5);

    const struct {
        double at;
        float scaleY;
        float offset;
    } cases[] = {
        {0, 0.5f, 0},
        {0.15, static_cast<float>(0.5 + 0.2 * (std::sin(0.5) + std::cos(0.25) - 1) * 2.5), 255 / 3.5f / 2},
        {0.3, 0.7f, 255 / 3.5f},
        {0.45, 0.6f, 255 / 3.5f / 2},
        {0.6, 0.5f, 0},
        {2.6, 0.5f, 0},
        {4.6, 0.5f, 0},
        {4.75, static_cast<float>(0.5 + 0.2 * (std::sin(0.5) + std::cos(0.25) - 1) * 2.5), 255 / 3.5f / 2},
    };
    for (const auto& c : cases) {
        const PinPulse::Frame frame = PinPulse::at(c.at);
        EXPECT_NEAR(frame.scaleY, c.scaleY, 1e-4) << c.at;
        EXPECT_NEAR(frame.offset, c.offset, 1e-3) << c.at;
    }
}

// The pulse brightens the background through a filter of its own; stopped at rest it
// leaves the pin at 0.5 without the filter, stopped where it stands it leaves both; a
// pin that has gone ends it.
TEST(PinPulse, StopsAtRestOrWhereItStandsAndEndsWithThePin) {
    auto pin = std::make_shared<Sprite>();
    auto background = std::make_shared<Sprite>();
    PinPulse pulse(pin, background);
    ASSERT_NE(background->filter(), nullptr);
    pulse.advanceTime(0.3);
    EXPECT_FLOAT_EQ(pin->scaleY(), 0.7f);
    const auto* filter = dynamic_cast<ColorMatrixFilter*>(background->filter().get());
    ASSERT_NE(filter, nullptr);
    EXPECT_NEAR(filter->matrix()[4], 255 / 3.5f, 1e-3);
    EXPECT_FLOAT_EQ(filter->matrix()[19], 0) << "the alpha keeps no offset";

    pulse.stop(false);
    EXPECT_TRUE(pulse.isComplete());
    pulse.advanceTime(0.1);
    EXPECT_FLOAT_EQ(pin->scaleY(), 0.7f) << "stopped where it stands";
    EXPECT_NE(background->filter(), nullptr);
    pulse.stop(true);
    EXPECT_FLOAT_EQ(pin->scaleY(), 0.5f);
    EXPECT_EQ(background->filter(), nullptr);

    PinPulse orphan(pin, background);
    pin.reset();
    orphan.advanceTime(0.1);
    EXPECT_TRUE(orphan.isComplete());
}
