/*
 * Builds a quad from a rectangle and one colour, reads single pixels back as integers and compares
 * them with a tolerance. Colours go in as premultiplied floats and come back as channels from 0 to
 * 255. The comparison returns a gtest result, so a failed EXPECT_TRUE prints both pixels.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <sstream>

#include "platform/render/Painter.h"

// Drawing known quads and checking what came out, for the painter's tests.
namespace rendertest {

using platform::render::BlendMode;
using platform::render::GpuTexture;
using platform::render::Painter;
using platform::render::QuadDraw;
using platform::render::Rect;

using Rgba = std::array<float, 4>;  // premultiplied, 0..1
using Pixel = std::array<int, 4>;   // 0..255

inline QuadDraw quad(const Rect& r, const Rgba& color, const GpuTexture* texture = nullptr,
                     BlendMode blend = BlendMode::Normal, bool smoothing = true) {
    QuadDraw q;
    const float xs[] = {r.x, r.x + r.width, r.x, r.x + r.width};
    const float ys[] = {r.y, r.y, r.y + r.height, r.y + r.height};
    // Corners go left to right, then down: odd i is the right edge (u = 1) and i >= 2 the lower
    // edge (v = 1). Corner 2 is thus x, y + height with u 0, v 1.
    for (int i = 0; i < 4; ++i) {
        q.vertices[i] = {xs[i],    ys[i],   i % 2 == 0 ? 0.0f : 1.0f, i < 2 ? 0.0f : 1.0f, color[0], color[1],
                         color[2], color[3]};
    }
    q.texture = texture;
    q.blend = blend;
    q.smoothing = smoothing;
    return q;
}

inline Pixel pixelAt(Painter& painter, int x, int y) {
    const auto bytes = painter.readPixels(x, y, 1, 1);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

inline Pixel premultiplied(const Pixel& p) {
    // Adding 127 rounds to the nearest value: 3 at alpha 128 gives (384 + 127) / 255 = 2, where
    // plain division gives 1.
    return {(p[0] * p[3] + 127) / 255, (p[1] * p[3] + 127) / 255, (p[2] * p[3] + 127) / 255, p[3]};
}

inline ::testing::AssertionResult near(const Pixel& actual, const Pixel& expected, int tolerance = 2) {
    for (int i = 0; i < 4; ++i) {
        // The limit is inclusive and applies to alpha too: by default 253 matches 255 and 252 does
        // not.
        if (std::abs(actual[i] - expected[i]) > tolerance) {
            std::ostringstream s;
            s << "pixel (" << actual[0] << ", " << actual[1] << ", " << actual[2] << ", " << actual[3]
              << ") is not within " << tolerance << " of (" << expected[0] << ", " << expected[1] << ", "
              << expected[2] << ", " << expected[3] << ")";
            return ::testing::AssertionFailure() << s.str();
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace rendertest
