/*
 * Draws a rectangle of one colour and supplies the corner and colour work that NineSliceImage uses
 * for its pieces as well. Size and colour are plain state: their setters report a change through
 * drawStateChanged, and render builds the quad from them anew each time. Named access to the
 * colour goes through a property table, with the base class asked for other names.
 */
#include "platform/display/Quad.h"

#include <array>

#include "platform/display/PropertyTable.h"

namespace platform::display {

namespace {
// A colour byte as a fraction, byte / 255, worked out once when compiling: the same
// values the division gives, without a division for each channel of each quad.
constexpr std::array<float, 256> UNIT_OF_BYTE = [] {
    std::array<float, 256> units{};
    for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<float>(i) / 255.f;
    return units;
}();

// The lambdas capture nothing, so they convert to the plain function pointers of the table and it
// can be constexpr.
constexpr NumericProperty<Quad> QUAD_PROPERTIES[] = {
    {"color", [](const Quad& q) -> double { return static_cast<double>(q.color()); },
     [](Quad& q, double v) { q.setColor(static_cast<uint32_t>(v)); }},
};
}  // namespace

Quad::Quad(float width, float height, uint32_t color)
    : _width(width), _height(height), _color(color & 0xffffff) {}

void Quad::setColor(uint32_t rgb) {
    // Drops anything above the 24 colour bits: 0xff336699 is kept as 0x336699.
    _color = rgb & 0xffffff;
    drawStateChanged();
}

void Quad::readjustSize(float width, float height) {
    _width = width;
    _height = height;
    drawStateChanged();
}

Rect Quad::getBounds(const DisplayObject* targetSpace) {
    const Rect local{0, 0, _width, _height};
    if (targetSpace == this) return local;
    return geometry::transformRect(getTransformationMatrix(targetSpace), local);
}

void Quad::fillVertices(const RenderContext& context, render::QuadDraw& quad, const Rect& local,
                        uint32_t color) {
    const float a = context.alpha;
    // Colours are multiplied by alpha here: 0xff8000 at alpha 0.5 gives r 0.5, g about 0.251, b 0
    // and a 0.5.
    const float r = UNIT_OF_BYTE[(color >> 16) & 0xff] * a;
    const float g = UNIT_OF_BYTE[(color >> 8) & 0xff] * a;
    const float b = UNIT_OF_BYTE[color & 0xff] * a;
    // Corners run top left, top right, bottom left, bottom right; code that sets u and v by index
    // relies on this order.
    const float xs[4] = {local.x, local.x + local.width, local.x, local.x + local.width};
    const float ys[4] = {local.y, local.y, local.y + local.height, local.y + local.height};
    for (size_t i = 0; i < 4; ++i) {
        render::QuadVertex& v = quad.vertices[i];
        context.matrix.transformPoint(xs[i], ys[i], v.x, v.y);
        v.r = r;
        v.g = g;
        v.b = b;
        v.a = a;
    }
    quad.blend = context.blendMode;
}

void Quad::render(RenderContext& context) {
    render::QuadDraw quad;
    fillVertices(context, quad, Rect{0, 0, _width, _height}, _color);
    quad.texture = nullptr;
    context.painter.drawQuad(quad);
    ++context.objectsDrawn;
}

std::optional<double> Quad::numericProperty(std::string_view name) const {
    if (auto value = readProperty(QUAD_PROPERTIES, *this, name)) return value;
    return DisplayObject::numericProperty(name);
}

bool Quad::setNumericProperty(std::string_view name, double value) {
    // The base class is asked only when the table lacks the name, so a property is set once.
    return writeProperty(QUAD_PROPERTIES, *this, name, value) ||
           DisplayObject::setNumericProperty(name, value);
}

}  // namespace platform::display
