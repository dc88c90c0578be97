/*
 * Recolours an image by a 4 x 5 matrix that the adjustments build up and a shader applies. Each
 * adjustment forms a small matrix and hands it to concat(), which multiplies it onto the current
 * one and stores the product through setMatrix(), where the filter is marked as changed. process()
 * then sends a rescaled copy of the matrix to the shader and draws into the filter's own target.
 */
#include "platform/display/ColorMatrixFilter.h"

#include <algorithm>

namespace platform::display {

namespace {
constexpr float LUMA_R = 0.299f;
constexpr float LUMA_G = 0.587f;
constexpr float LUMA_B = 0.114f;
}  // namespace

ColorMatrixFilter::ColorMatrixFilter(const Matrix4x5& matrix) : _matrix(matrix) {}

void ColorMatrixFilter::setMatrix(const Matrix4x5& matrix) {
    _matrix = matrix;
    changed();
}

void ColorMatrixFilter::reset() {
    setMatrix(IDENTITY);
}

void ColorMatrixFilter::concat(const Matrix4x5& after) {
    // after x current, both extended with a fifth row (0, 0, 0, 0, 1).
    Matrix4x5 result{};
    // The sum goes into a separate array because each entry still needs the old `_matrix`.
    // Contrast (scale 2, offset -128) after brightness (offset 51) gives the offset -128 + 2 * 51
    // = -26.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            float sum = column == 4 ? after[static_cast<size_t>(row * 5 + 4)] : 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += after[static_cast<size_t>(row * 5 + k)] * _matrix[static_cast<size_t>(k * 5 + column)];
            result[static_cast<size_t>(row * 5 + column)] = sum;
        }
    }
    setMatrix(result);
}

void ColorMatrixFilter::adjustBrightness(float value) {
    const float offset = std::clamp(value, -1.0f, 1.0f) * 255;
    concat({1, 0, 0, 0, offset, 0, 1, 0, 0, offset, 0, 0, 1, 0, offset, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustContrast(float value) {
    const float scale = std::clamp(value, -1.0f, 1.0f) + 1;
    // Keeps 128 in place at every scale: at 2 the offset is -128, so 128 stays 128 and 100 becomes
    // 72.
    const float offset = 128 * (1 - scale);
    concat({scale, 0, 0, 0, offset, 0, scale, 0, 0, offset, 0, 0, scale, 0, offset, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustSaturation(float value) {
    const float s = std::clamp(value, -1.0f, 1.0f) + 1;
    const float r = (1 - s) * LUMA_R;
    const float g = (1 - s) * LUMA_G;
    const float b = (1 - s) * LUMA_B;
    concat({r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0});
}

// Each row is the pixel's luminance times one channel of the colour, mixed with the identity by
// `keep`. Full strength 0xff0000 turns white into (255, 0, 0).
void ColorMatrixFilter::tint(uint32_t rgb, float strength) {
    const float amount = std::clamp(strength, 0.0f, 1.0f);
    const float keep = 1 - amount;
    const float r = static_cast<float>((rgb >> 16) & 0xff) / 255.0f * amount;
    const float g = static_cast<float>((rgb >> 8) & 0xff) / 255.0f * amount;
    const float b = static_cast<float>(rgb & 0xff) / 255.0f * amount;
    concat({keep + r * LUMA_R,
            r * LUMA_G,
            r * LUMA_B,
            0,
            0,  //
            g * LUMA_R,
            keep + g * LUMA_G,
            g * LUMA_B,
            0,
            0,  //
            b * LUMA_R,
            b * LUMA_G,
            keep + b * LUMA_B,
            0,
            0,  //
            0,
            0,
            0,
            1,
            0});
}

void ColorMatrixFilter::grey() {
    adjustSaturation(-1);
}

FilterImage ColorMatrixFilter::process(render::Painter& painter, const FilterImage& input) {
    render::ShaderEffect effect;
    effect.kind = render::ShaderEffect::Kind::ColorMatrix;
    effect.matrix = _matrix;
    // Only the offsets carry the 0..255 scale, so 51 becomes 0.2; the factors are ratios and stay.
    // The division is done on the effect's copy, since `_matrix` must keep its scale for the next
    // frame.
    for (int row = 0; row < 4; ++row) effect.matrix[static_cast<size_t>(row * 5 + 4)] /= 255.0f;
    render::GpuTexture& output = _output.get(painter, input.texture->width(), input.texture->height());
    drawFilterPass(painter, output, *input.texture, &effect);
    return FilterImage{&output, input.width, input.height};
}

}  // namespace platform::display
