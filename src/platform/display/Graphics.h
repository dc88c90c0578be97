#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Geometry.h"

namespace platform::display {

// Filled rectangles and circles, in the order they were drawn, each with the fill in
// force when it was drawn: one colour, or a radial gradient. A Shape shows them.
class Graphics {
public:
    void clear();
    // Shapes drawn from now on are filled with the colour (0xRRGGBB) at that alpha...
    void beginFill(uint32_t rgb, float alpha = 1);
    // ... or with a radial gradient around (centerX, centerY) out to `radius`, in the
    // shape's own coordinates; beyond the radius the last colour stays.
    void beginRadialGradientFill(std::vector<GradientStop> stops, float centerX, float centerY, float radius);
    // Shapes drawn without a fill are not drawn.
    void endFill();
    void drawRect(float x, float y, float width, float height);
    void drawCircle(float centerX, float centerY, float radius);

    bool empty() const { return _shapes.empty(); }
    // Grows with every change, so a shape knows when to draw again.
    unsigned version() const { return _version; }
    // The area the shapes cover (empty without any).
    Rect bounds() const;
    // Whether a point lies inside one of the shapes.
    bool contains(Point point) const;
    // Draws the shapes into the bitmap through the matrix.
    void drawInto(BitmapData& bitmap, const Matrix& matrix) const;

private:
    struct Fill {
        bool gradient = false;
        uint32_t argb = 0;
        std::vector<GradientStop> stops;
        float centerX = 0, centerY = 0, radius = 0;
    };
    struct Figure {
        bool circle = false;
        Rect rect;  // a circle: its bounding square
        Fill fill;
    };
    void add(bool circle, const Rect& rect);

    std::vector<Figure> _shapes;
    Fill _fill;
    bool _filling = false;
    unsigned _version = 0;
};

}  // namespace platform::display
