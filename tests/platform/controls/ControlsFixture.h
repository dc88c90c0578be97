#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayList.h"

namespace controls_test {

// A display list driven as a user drives it: pointer input goes through the touch
// processor, and each frame advances touches, enter-frame events and the juggler.
struct ControlsFixture : ::testing::Test {
    static constexpr double FRAME = 1.0 / 60;
    using Pointer = platform::runtime::PointerEvent;

    platform::display::DisplayList display{800, 600};

    platform::display::Juggler& juggler() { return display.juggler(); }
    void frame(double seconds = FRAME) { display.advanceTime(seconds); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    void seconds(double total) { frames(static_cast<int>(total / FRAME + 0.5)); }

    void down(float x, float y) {
        display.handleInput(Pointer{Pointer::Phase::Down, 0, x, y});
        frame();
    }
    void move(float x, float y) {
        display.handleInput(Pointer{Pointer::Phase::Move, 0, x, y});
        frame();
    }
    void up(float x, float y) {
        display.handleInput(Pointer{Pointer::Phase::Up, 0, x, y});
        frame();
    }
    // A finger put down, moved in `steps` frames to the end point, and lifted there.
    void drag(float fromX, float fromY, float toX, float toY, int steps = 10) {
        down(fromX, fromY);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            move(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
        }
        up(toX, toY);
    }
    // As drag, but the finger rests at the end for `rest` seconds before it lifts.
    void dragAndHold(float fromX, float fromY, float toX, float toY, double rest, int steps = 10) {
        down(fromX, fromY);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            move(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
        }
        seconds(rest);
        up(toX, toY);
    }
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }
};

}  // namespace controls_test
