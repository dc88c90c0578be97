/*
 * Blurs an image in two draws, across into one target and then down into another, which costs far
 * fewer samples than a single square pass. Sizes are chosen first, so that the reach of a pass
 * stays near the limit.
 */
#include "platform/display/BlurPasses.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {
// Three standard deviations in texels that one pass reaches (the painter's limit, less a margin).
constexpr float MAX_PASS_REACH = 60;
}  // namespace

FilterImage BlurPasses::run(render::Painter& painter, const FilterImage& input, float blurX, float blurY,
                            float resolution) {
    const float sigmaX = std::max(0.0f, blurX) / 2;
    const float sigmaY = std::max(0.0f, blurY) / 2;
    float factor = std::clamp(resolution, 0.01f, 1.0f);
    const float widest = 3 * std::max(sigmaX, sigmaY);
    // A blur of 80 has a sigma of 40 and reaches 120 pixels, so the factor drops to 0.5.
    if (widest * factor > MAX_PASS_REACH) factor = MAX_PASS_REACH / widest;
    const int width = std::max(1, static_cast<int>(std::ceil(static_cast<float>(input.width) * factor)));
    const int height = std::max(1, static_cast<int>(std::ceil(static_cast<float>(input.height) * factor)));

    const render::GpuTexture* source = input.texture;
    // Texels of the source per pixel of the area.
    float sourceScale = static_cast<float>(source->width()) / static_cast<float>(input.width);
    // The first pass steps in texels of its source, so a source still at full size is shrunk
    // beforehand; in the case above sigma then becomes 20 texels.
    if (3 * sigmaX * sourceScale > MAX_PASS_REACH) {
        render::GpuTexture& reduced = _reduced.get(painter, width, height);
        drawFilterPass(painter, reduced, *source, nullptr);
        source = &reduced;
        sourceScale = static_cast<float>(width) / static_cast<float>(input.width);
    }
    render::ShaderEffect across;
    across.kind = render::ShaderEffect::Kind::Blur;
    across.directionX = 1;
    across.directionY = 0;
    across.sigma = sigmaX * sourceScale;
    render::GpuTexture& first = _across.get(painter, width, height);
    drawFilterPass(painter, first, *source, &across);

    render::ShaderEffect down = across;
    down.directionX = 0;
    down.directionY = 1;
    // This pass reads the already reduced first target, hence the scale of its height and not
    // sourceScale.
    down.sigma = sigmaY * static_cast<float>(height) / static_cast<float>(input.height);
    render::GpuTexture& second = _down.get(painter, width, height);
    drawFilterPass(painter, second, first, &down);
    // The area keeps the input's size though the texture may be smaller. The texture belongs to
    // _down, which the next run draws into again.
    return FilterImage{&second, input.width, input.height};
}

}  // namespace platform::display
