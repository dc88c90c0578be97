/*
 * Draws a texture as up to nine quads, the outer columns and rows at their own size and the middle
 * ones stretched. The setters turn a wanted width or height into an unscaled area size and leave
 * the scale alone; render then cuts that area and the texture's frame at matching places and pairs
 * each piece of area with its piece of picture.
 */
#include "platform/display/NineSliceImage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::display {

NineSliceImage::NineSliceImage(std::shared_ptr<Texture> texture, const Rect& scale9Grid)
    : Image(std::move(texture)) {
    setScale9Grid(scale9Grid);
}

void NineSliceImage::setScale9Grid(const Rect& grid) {
    const float w = texture() ? texture()->width() : 0;
    const float h = texture() ? texture()->height() : 0;
    // Grid edges worked out in floats may miss the texture's edge by a rounding error, which this
    // lets through.
    constexpr float SLACK = 0.01f;
    if (grid.x < -SLACK || grid.y < -SLACK || grid.width < 0 || grid.height < 0 ||
        grid.x + grid.width > w + SLACK || grid.y + grid.height > h + SLACK)
        throw std::invalid_argument("NineSliceImage: the grid (" + std::to_string(grid.x) + ", " +
                                    std::to_string(grid.y) + ", " + std::to_string(grid.width) + "x" +
                                    std::to_string(grid.height) + ") is not inside the " + std::to_string(w) +
                                    "x" + std::to_string(h) + " texture");
    _grid = grid;
}

void NineSliceImage::setWidth(float value) {
    // With scaleX 2, a width of 300 gives an area 150 wide. The tiny lower limit keeps a scale of
    // 0 from dividing by zero.
    readjustSize(std::max(0.0f, value) / std::max(1e-8f, std::fabs(scaleX())), quadHeight());
}

void NineSliceImage::setHeight(float value) {
    readjustSize(quadWidth(), std::max(0.0f, value) / std::max(1e-8f, std::fabs(scaleY())));
}

namespace {

// Where the three columns (or rows) start and end: on the image and on the texture.
struct Cuts {
    float area[4];
    float picture[4];
};

// A picture of 100 with a grid from 30, 50 long, has ends of 30 and 20. On a size of 200 the area
// is cut at 0, 30, 180, 200; on 25 the ends halve to 15 and 10 and the middle gets nothing. The
// picture is cut at 0, 30, 80, 100 both times.
Cuts cuts(float size, float pictureSize, float gridStart, float gridSize) {
    float first = gridStart;
    float last = pictureSize - gridStart - gridSize;
    if (first + last > size && first + last > 0) {
        const float shrink = size / (first + last);
        first *= shrink;
        last *= shrink;
    }
    return {{0, first, size - last, size}, {0, gridStart, gridStart + gridSize, pictureSize}};
}

}  // namespace

void NineSliceImage::render(RenderContext& context) {
    const std::shared_ptr<Texture>& t = texture();
    if (!t) return;
    const render::GpuTexture* gpu = t->gpuTexture(context.painter);
    if (!gpu) return;
    const Cuts columns = cuts(quadWidth(), t->width(), _grid.x, _grid.width);
    const Cuts rows = cuts(quadHeight(), t->height(), _grid.y, _grid.height);
    const float frameX = t->frame() ? t->frame()->x : 0;
    const float frameY = t->frame() ? t->frame()->y : 0;
    // A point of the frame as a share of the content, kept inside it.
    auto uv = [&](float x, float y) {
        // With frame x -10 and content 80 wide, x 50 gives 40 / 80 = 0.5; x 5 lies in the trimmed
        // margin and is held at 0.
        return t->rootUV(std::clamp((x + frameX) / t->contentWidth(), 0.0f, 1.0f),
                         std::clamp((y + frameY) / t->contentHeight(), 0.0f, 1.0f));
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float x0 = columns.area[column], x1 = columns.area[column + 1];
            const float y0 = rows.area[row], y1 = rows.area[row + 1];
            if (x1 - x0 <= 0 || y1 - y0 <= 0) continue;
            render::QuadDraw quad;
            fillVertices(context, quad, Rect{x0, y0, x1 - x0, y1 - y0}, color());
            const float u0 = columns.picture[column], u1 = columns.picture[column + 1];
            const float v0 = rows.picture[row], v1 = rows.picture[row + 1];
            // Same corner order as fillVertices: top left, top right, bottom left, bottom right.
            const Point corners[4] = {uv(u0, v0), uv(u1, v0), uv(u0, v1), uv(u1, v1)};
            for (size_t i = 0; i < 4; ++i) {
                quad.vertices[i].u = corners[i].x;
                quad.vertices[i].v = corners[i].y;
            }
            quad.texture = gpu;
            quad.smoothing = smoothing();
            context.painter.drawQuad(quad);
        }
    }
    ++context.objectsDrawn;
}

}  // namespace platform::display
