/*
 * Turns a string and its format into a cached layout, and that layout into a cached texture.
 * Setters that alter something end in changed(), which drops the layout and marks the texture
 * stale; the work is done later, when somebody measures or renders. Measuring builds only the
 * layout, while rendering builds both and then draws one quad. A new property that affects the
 * look must go through changed() as well, or the old picture stays.
 */
#include "platform/display/TextField.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/PropertyTable.h"

namespace platform::display {

namespace {
// Lets code that knows only names and doubles, such as a tween, reach these values. The setters
// are the public ones, so the caches are dropped as usual. A double holds every 32-bit colour
// exactly; fractions are cut off on the way back.
constexpr NumericProperty<TextField> TEXT_FIELD_PROPERTIES[] = {
    {"color", [](const TextField& t) -> double { return static_cast<double>(t.format().color); },
     [](TextField& t, double v) { t.setColor(static_cast<uint32_t>(v)); }},
    {"fontSize", [](const TextField& t) -> double { return t.format().size; },
     [](TextField& t, double v) { t.setFontSize(static_cast<float>(v)); }},
};
}  // namespace

TextField::TextField(float width, float height, std::string text, TextFormat format)
    : _text(std::move(text)), _format(std::move(format)), _width(width), _height(height) {}

TextField::~TextField() = default;

void TextField::changed() {
    _layout.reset();
    _textureDirty = true;
    // A cached filter would go on drawing the old text.
    if (filter()) filter()->clearCache();
}

void TextField::setText(std::string text) {
    // Setting the same text again keeps the layout and the texture, so callers may do it every
    // frame at little cost.
    if (text == _text) return;
    _text = std::move(text);
    changed();
}

void TextField::setFormat(TextFormat format) {
    if (format == _format) return;
    _format = std::move(format);
    changed();
}

void TextField::setFont(std::string font) {
    // The single-value setters change a copy and hand it to setFormat, which compares it with the
    // current format. Changing _format directly would make that comparison find no difference and
    // leave the caches stale.
    TextFormat f = _format;
    f.font = std::move(font);
    setFormat(std::move(f));
}

void TextField::setFontSize(float size) {
    TextFormat f = _format;
    f.size = size;
    setFormat(std::move(f));
}

void TextField::setColor(uint32_t rgb) {
    TextFormat f = _format;
    // Bits above the 24 colour bits are dropped before the comparison, so 0xFF112233 after
    // 0x112233 is no change.
    f.color = rgb & 0xffffff;
    setFormat(std::move(f));
}

void TextField::setBold(bool value) {
    TextFormat f = _format;
    f.bold = value;
    setFormat(std::move(f));
}

void TextField::setItalic(bool value) {
    TextFormat f = _format;
    f.italic = value;
    setFormat(std::move(f));
}

void TextField::setAlign(HorizontalAlign horizontal, VerticalAlign vertical) {
    TextFormat f = _format;
    f.horizontalAlign = horizontal;
    f.verticalAlign = vertical;
    setFormat(std::move(f));
}

void TextField::setLeading(float leading) {
    TextFormat f = _format;
    f.leading = leading;
    setFormat(std::move(f));
}

void TextField::setWordWrap(bool value) {
    if (value == _wordWrap) return;
    _wordWrap = value;
    changed();
}

void TextField::setAutoSize(TextFieldAutoSize value) {
    if (value == _autoSize) return;
    _autoSize = value;
    changed();
}

void TextField::setAutoScale(bool value) {
    if (value == _autoScale) return;
    _autoScale = value;
    changed();
}

void TextField::setIsHtmlText(bool value) {
    if (value == _html) return;
    _html = value;
    changed();
}

// Builds the layout on first use after a change. The returned reference holds only until the next
// changed(), which destroys the layout.
const TextLayout& TextField::layout() {
    if (!_layout) {
        const TextStyle base{_format.font, _format.size, _format.color, _format.bold, _format.italic};
        // Plain text becomes a single span in the base style, so both kinds of text take the same
        // path through the layout.
        const std::vector<TextSpan> spans =
            _html ? TextMarkup::parse(_text, base) : std::vector<TextSpan>{{_text, base}};
        _layout = TextLayout::build(spans, _format,
                                    TextLayout::Options{_width, _height, _wordWrap, _autoSize, _autoScale});
    }
    return *_layout;
}

Rect TextField::textBounds() {
    return layout().textBounds();
}
float TextField::fieldWidth() {
    return layout().fieldWidth();
}
float TextField::fieldHeight() {
    return layout().fieldHeight();
}

void TextField::setWidth(float value) {
    // The value includes the scale, so it is divided out: 100 at a scale of -2 gives a field 50
    // wide. A scale of zero is treated as 1 to avoid dividing by zero.
    const float scale = std::fabs(scaleX()) > 0 ? std::fabs(scaleX()) : 1.f;
    _width = value / scale;
    changed();
}

void TextField::setHeight(float value) {
    const float scale = std::fabs(scaleY()) > 0 ? std::fabs(scaleY()) : 1.f;
    _height = value / scale;
    changed();
}

Rect TextField::getBounds(const DisplayObject* targetSpace) {
    // The bounds are the field's area and not the text's, so empty text still has a size. Auto
    // size may need the layout, which is built here if it is missing.
    const Rect local{0, 0, fieldWidth(), fieldHeight()};
    if (targetSpace == this) return local;
    return geometry::transformRect(getTransformationMatrix(targetSpace), local);
}

void TextField::render(RenderContext& context) {
    if (_textureDirty) {
        // Cleared even if no texture results, so an empty text is not tried again on every frame.
        _textureDirty = false;
        if (_texture) _texture->dispose();
        _texture.reset();
        const TextLayout& l = layout();
        // Rounded up so that a fraction of a pixel is not cut off: 100.2 needs 101 pixels.
        const int w = static_cast<int>(std::ceil(l.fieldWidth()));
        const int h = static_cast<int>(std::ceil(l.fieldHeight()));
        // Without lines or area there is no bitmap to make; _texture stays null and the render
        // ends below.
        if (!l.lines().empty() && w > 0 && h > 0) {
            BitmapData bitmap(w, h);
            l.draw(bitmap);
            _texture = Texture::fromBitmapData(bitmap);
        }
    }
    if (!_texture) return;
    const render::GpuTexture* gpu = _texture->gpuTexture(context.painter);
    if (!gpu) return;
    render::QuadDraw quad;
    const float w = _texture->width(), h = _texture->height();
    const float xs[4] = {0, w, 0, w};
    // The corners run top left, top right, bottom left, bottom right. Dividing by the size turns
    // them into texture coordinates from 0 to 1.
    const float ys[4] = {0, 0, h, h};
    const float a = context.alpha;
    for (size_t i = 0; i < 4; ++i) {
        render::QuadVertex& v = quad.vertices[i];
        context.matrix.transformPoint(xs[i], ys[i], v.x, v.y);
        v.u = xs[i] / w;
        v.v = ys[i] / h;
        // Alpha multiplies all four channels alike, as premultiplied colours need; setting only
        // v.a would leave faded text too bright.
        v.r = v.g = v.b = v.a = a;  // the colour is in the texture
    }
    quad.texture = gpu;
    quad.blend = context.blendMode;
    context.painter.drawQuad(quad);
    ++context.objectsDrawn;
}

void TextField::dispose() {
    if (_texture) _texture->dispose();
    _texture.reset();
    DisplayObject::dispose();
}

std::optional<double> TextField::numericProperty(std::string_view name) const {
    // The field's own names come first; other names fall through to the base class. Setting
    // follows the same order.
    if (auto value = readProperty(TEXT_FIELD_PROPERTIES, *this, name)) return value;
    return DisplayObject::numericProperty(name);
}

bool TextField::setNumericProperty(std::string_view name, double value) {
    return writeProperty(TEXT_FIELD_PROPERTIES, *this, name, value) ||
           DisplayObject::setNumericProperty(name, value);
}

}  // namespace platform::display
