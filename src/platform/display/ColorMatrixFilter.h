#pragma once

#include <array>
#include <cstdint>

#include "platform/display/FragmentFilter.h"

namespace platform::display {

// Recolours the object with a 4 x 5 matrix over straight RGBA: each output channel is
// the row's first four entries times (r, g, b, a) in 0..255 plus the fifth, an offset
// in 0..255. The adjustments concatenate onto the current matrix in the order they are
// called; reset() goes back to the identity.
class ColorMatrixFilter : public FragmentFilter {
public:
    using Matrix4x5 = std::array<float, 20>;
    static constexpr Matrix4x5 IDENTITY{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    explicit ColorMatrixFilter(const Matrix4x5& matrix = IDENTITY);

    const Matrix4x5& matrix() const { return _matrix; }
    void setMatrix(const Matrix4x5& matrix);
    void reset();
    // Applies `matrix` after the current one.
    void concat(const Matrix4x5& matrix);

    // -1 (black) .. 1 (white).
    void adjustBrightness(float value);
    // -1 (flat grey) .. 1 (double contrast), around the middle grey.
    void adjustContrast(float value);
    // -1 (grey) .. 1 (twice as saturated).
    void adjustSaturation(float value);
    // Towards the colour by `strength` (0..1), keeping the brightness of each pixel.
    void tint(uint32_t rgb, float strength = 1);
    // Grey by luminance.
    void grey();

    FilterImage process(render::Painter& painter, const FilterImage& input) override;

private:
    Matrix4x5 _matrix;
    FilterTarget _output;
};

}  // namespace platform::display
