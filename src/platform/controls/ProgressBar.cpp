/*
 * Keeps a value inside a range and stretches two skins to show it. Setters store their input and
 * end in update, which places both skins again, so no separate refresh is needed. A changed limit
 * passes through setValue, which clamps the value to the new range.
 */
#include "platform/controls/ProgressBar.h"

#include <algorithm>

#include "platform/display/PropertyTable.h"

namespace platform::controls {

namespace {
// Writes by name go through the ordinary setters, so an animated value is clamped and drawn like
// one set directly.
constexpr display::NumericProperty<ProgressBar> PROGRESS_BAR_PROPERTIES[] = {
    {"value", [](const ProgressBar& p) -> double { return p.value(); },
     [](ProgressBar& p, double v) { p.setValue(static_cast<float>(v)); }},
    {"minimum", [](const ProgressBar& p) -> double { return p.minimum(); },
     [](ProgressBar& p, double v) { p.setMinimum(static_cast<float>(v)); }},
    {"maximum", [](const ProgressBar& p) -> double { return p.maximum(); },
     [](ProgressBar& p, double v) { p.setMaximum(static_cast<float>(v)); }},
};
}  // namespace

ProgressBar::ProgressBar(float width, float height)
    : _width(std::max(width, 0.f)), _height(std::max(height, 0.f)) {}

void ProgressBar::setMinimum(float value) {
    _minimum = value;
    // The other limit is pushed along to keep minimum <= maximum, which std::clamp in setValue
    // requires. From 0..1 with value 0.5, a minimum of 2 makes the range 2..2 and the value 2.
    if (_maximum < _minimum) _maximum = _minimum;
    setValue(_value);
}

void ProgressBar::setMaximum(float value) {
    _maximum = value;
    if (_minimum > _maximum) _minimum = _maximum;
    setValue(_value);
}

void ProgressBar::setValue(float value) {
    _value = std::clamp(value, _minimum, _maximum);
    update();
}

float ProgressBar::ratio() const {
    return _maximum > _minimum ? (_value - _minimum) / (_maximum - _minimum) : 0;
}

void ProgressBar::setPaddingLeft(float value) {
    _paddingLeft = value;
    update();
}

void ProgressBar::setPaddingRight(float value) {
    _paddingRight = value;
    update();
}

void ProgressBar::setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin) {
    if (_background) removeChild(_background.get());
    _background = std::move(skin);
    // Index 0 keeps the background under the fill, whichever skin is set first.
    if (_background) addChildAt(_background, 0);
    update();
}

void ProgressBar::setFillSkin(std::shared_ptr<display::DisplayObject> skin) {
    if (_fill) removeChild(_fill.get());
    _fill = std::move(skin);
    if (_fill) addChild(_fill);
    update();
}

void ProgressBar::setSize(float width, float height) {
    _width = std::max(width, 0.f);
    _height = std::max(height, 0.f);
    update();
}

void ProgressBar::setWidth(float value) {
    setSize(value, _height);
}
void ProgressBar::setHeight(float value) {
    setSize(_width, value);
}

display::Rect ProgressBar::getBounds(const display::DisplayObject* targetSpace) {
    // The bounds are the size that was set, not that of the skins, so a bar without skins has them
    // too.
    return display::geometry::transformRect(getTransformationMatrix(targetSpace),
                                            display::Rect{0, 0, _width, _height});
}

std::optional<double> ProgressBar::numericProperty(std::string_view name) const {
    if (auto value = display::readProperty(PROGRESS_BAR_PROPERTIES, *this, name)) return value;
    return DisplayObjectContainer::numericProperty(name);
}

bool ProgressBar::setNumericProperty(std::string_view name, double value) {
    return display::writeProperty(PROGRESS_BAR_PROPERTIES, *this, name, value) ||
           DisplayObjectContainer::setNumericProperty(name, value);
}

void ProgressBar::update() {
    if (_background) {
        _background->setPosition(0, 0);
        _background->setWidth(_width);
        _background->setHeight(_height);
    }
    if (_fill) {
        // Width 200 with paddings of 10 leaves 180, so a ratio of 0.25 gives a fill 45 long.
        // Paddings wider than the bar leave 0, which hides the fill and keeps its last width.
        const float room = std::max(0.f, _width - _paddingLeft - _paddingRight);
        const float length = room * ratio();
        _fill->setVisible(length > 0);
        _fill->setX(_paddingLeft);
        if (length > 0) _fill->setWidth(length);
    }
}

}  // namespace platform::controls
