#pragma once

#include <memory>
#include <string>

#include "game/asset/xmlui/UIItemSprite.h"
#include "game/utils/IViewAddedRemoved.h"
#include "platform/display/IAnimatable.h"

namespace platform::display {
class Juggler;
}

namespace game {

class TextItem;
class TextStorage;
class UIProgressBarOrientation;
class UITextField;

// A bar of a UI pack ("ui_type" "progress_bar") whose fill glides towards its value:
// every step closes a quarter of the gap between `displayValue` and `value`. The fill
// "progress_marker" slides under the mask "progress_mask" from `bg`'s x (with
// "progress_static_marker" "true" the two swap roles and the mask slides); a
// "progress_text" field shows the template "progress_format" (by default the value as
// a whole number) rendered over the bar's `value`, `minimum`, `maximum` and
// `displayValue`. Every set of a limit, the value or the size is one step; the bar
// glides by itself, one step a frame, only while it is on the stage.
//
// Vertical bars centre the fill across the mask and slide it down (top to bottom) or up
// (bottom to top) under the mask: hidden at the empty end, covering the mask when full.
class UIProgressBar : public UIItemSprite, public IViewAddedRemoved, public platform::display::IAnimatable {
public:
    static inline const std::string DEFAULT_FORMAT = "{='%d', $value}";

    UIProgressBar();

    void inject(platform::mvc::Injector& in) override;
    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;

    double minimum() const { return _minimum; }
    void setMinimum(double value);
    double maximum() const { return _maximum; }
    void setMaximum(double value);
    double value() const { return _value; }
    void setValue(double value);
    double displayValue() const { return _displayValue; }
    // The filled share the fill shows now: 0 with an empty range, at most 1.
    double position() const;
    const UIProgressBarOrientation& orientation() const { return *_orientation; }

    // "value", "minimum" and "maximum" are the bar's own, so that bindings can set them;
    // any other key is the element record's.
    Value property(const std::string& key) const override;
    bool hasProperty(const std::string& key) const override;
    void setProperty(const std::string& key, const Value& value) override;

    // One step each; the bar keeps its size.
    void setWidth(float value) override;
    void setHeight(float value) override;

    void viewAdded() override;
    void viewRemoved() override;
    // One step while `displayValue` is not yet `value`.
    void advanceTime(double seconds) override;

    void destroy() override;

protected:
    void update();

private:
    void placeMarker(double p);

    std::shared_ptr<TextStorage> _textStorage;
    std::shared_ptr<TextItem> _format;
    const UIProgressBarOrientation* _orientation;
    platform::display::DisplayObject* _marker = nullptr;
    platform::display::DisplayObject* _mask = nullptr;
    platform::display::DisplayObject* _bg = nullptr;
    UITextField* _text = nullptr;
    double _minimum = 1;
    double _maximum = 1;
    double _value = 0;
    double _displayValue = 0;
    int _markerOffset = 0;
    bool _shadowed = false;
    platform::display::Juggler* _juggler = nullptr;  // the one it joined while on the stage
};

}  // namespace game
