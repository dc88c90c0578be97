#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace platform::controls {

// A horizontal bar showing where a value lies between a minimum and a maximum. The
// background skin is stretched over the bar; the fill skin starts at the left padding
// and grows to the right padding as the value reaches the maximum (it is hidden at
// the minimum). "value", "minimum" and "maximum" are numeric properties, so tweens
// animate them by name.
class ProgressBar : public display::DisplayObjectContainer {
public:
    ProgressBar(float width, float height);

    float minimum() const { return _minimum; }
    void setMinimum(float value);
    float maximum() const { return _maximum; }
    void setMaximum(float value);
    // Kept within minimum .. maximum.
    float value() const { return _value; }
    void setValue(float value);
    // Where the value lies, 0 .. 1 (0 when the range is empty).
    float ratio() const;

    float paddingLeft() const { return _paddingLeft; }
    void setPaddingLeft(float value);
    float paddingRight() const { return _paddingRight; }
    void setPaddingRight(float value);

    const std::shared_ptr<display::DisplayObject>& backgroundSkin() const { return _background; }
    void setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin);
    const std::shared_ptr<display::DisplayObject>& fillSkin() const { return _fill; }
    void setFillSkin(std::shared_ptr<display::DisplayObject> skin);

    void setSize(float width, float height);
    void setWidth(float value) override;
    void setHeight(float value) override;
    display::Rect getBounds(const display::DisplayObject* targetSpace) override;

    std::optional<double> numericProperty(std::string_view name) const override;
    bool setNumericProperty(std::string_view name, double value) override;

private:
    void update();

    float _width;
    float _height;
    float _minimum = 0;
    float _maximum = 1;
    float _value = 0;
    float _paddingLeft = 0;
    float _paddingRight = 0;
    std::shared_ptr<display::DisplayObject> _background;
    std::shared_ptr<display::DisplayObject> _fill;
};

}  // namespace platform::controls
