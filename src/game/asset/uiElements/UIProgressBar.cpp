#include "game/asset/uiElements/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "game/asset/uiElements/UIProgressBarOrientation.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UILibraryElementAsset.h"
#include "game/model/assets/text/TextItemImpl.h"
#include "game/model/assets/text/TextStorage.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/display/Juggler.h"

namespace game {

using platform::core::Value;

UIProgressBar::UIProgressBar() : _orientation(&UIProgressBarOrientation::LEFT_TO_RIGHT) {
    IViewAddedRemoved::follow(*this, *this);
}

void UIProgressBar::inject(platform::mvc::Injector& in) {
    UIItemSprite::inject(in);
    if (in.hasMapping<TextStorage>()) _textStorage = in.getInstance<TextStorage>();
}

void UIProgressBar::declareUIPostConstruct(UIPostConstructTable& table) const {
    UIItemSprite::declareUIPostConstruct(table);
    table.postConstruct("init", &UIProgressBar::init);
}

void UIProgressBar::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    initUIItem(element);
    const auto read = [&](const char* key) { return element ? element->property(key) : std::nullopt; };
    _orientation = &UIProgressBarOrientation::parse(read("progress_orientation").value_or(""),
                                                    UIProgressBarOrientation::LEFT_TO_RIGHT);
    _marker = getChildByName("progress_marker");
    _mask = getChildByName("progress_mask");
    if (read("progress_static_marker") == "true") std::swap(_marker, _mask);
    _bg = getChildByName("bg");
    _text = dynamic_cast<UITextField*>(getChildByName("progress_text"));

    // The template is kept raw: it is rendered against the bar at every step.
    auto format = element ? element->rawProperty("progress_format") : std::nullopt;
    if (!format || format->empty()) format = DEFAULT_FORMAT;
    _format = _textStorage ? _textStorage->createTextItem(*format) : std::make_shared<TextItemImpl>(*format);

    setMinimum(0);
    setMaximum(100);
    setValue(0);
}

void UIProgressBar::setMinimum(double value) {
    _minimum = value;
    update();
}

void UIProgressBar::setMaximum(double value) {
    _maximum = value;
    update();
}

void UIProgressBar::setValue(double value) {
    _value = value;
    update();
}

UIProgressBar::Value UIProgressBar::property(const std::string& key) const {
    if (key == "value") return Value(_value);
    if (key == "minimum") return Value(_minimum);
    if (key == "maximum") return Value(_maximum);
    return UIItemSprite::property(key);
}

bool UIProgressBar::hasProperty(const std::string& key) const {
    return key == "value" || key == "minimum" || key == "maximum" || UIItemSprite::hasProperty(key);
}

void UIProgressBar::setProperty(const std::string& key, const Value& value) {
    if (key == "value")
        setValue(value.toNumber());
    else if (key == "minimum")
        setMinimum(value.toNumber());
    else if (key == "maximum")
        setMaximum(value.toNumber());
    else
        UIItemSprite::setProperty(key, value);
}

void UIProgressBar::setWidth(float) {
    update();
}

void UIProgressBar::setHeight(float) {
    update();
}

double UIProgressBar::position() const {
    const double range = _maximum - _minimum;
    // An empty range (a maximum of 0, or one equal to the minimum) shows nothing filled.
    if (_maximum == 0 || range == 0) return 0;
    return std::min(1.0, std::min(range, _displayValue - _minimum) / range);
}

void UIProgressBar::update() {
    _displayValue += (_value - _displayValue) / 4;
    if (std::abs(_value - _displayValue) < 1 / (_maximum * 10)) _displayValue = _value;

    if (_marker && _mask) {
        placeMarker(position());
        if (_mask->rotation() != 0) {
            _markerOffset = static_cast<int>((_bg ? _bg->x() : 0) + _mask->x());
            if (!_shadowed && _text) _text->addShadow();
            _shadowed = true;
        }
    }

    if (_text && _format) {
        Value variables = Value::object();
        variables.set("value", _value);
        variables.set("minimum", _minimum);
        variables.set("maximum", _maximum);
        variables.set("displayValue", _displayValue);
        _text->setText(_format->renderEx(variables));
    }
}

void UIProgressBar::placeMarker(double p) {
    const double reference = _bg ? _bg->x() : 0;
    const double w = _marker->width();
    if (_orientation == &UIProgressBarOrientation::LEFT_TO_RIGHT) {
        _marker->setX(static_cast<float>(reference - w * (1 - p)));
    } else if (_orientation == &UIProgressBarOrientation::RIGHT_TO_LEFT) {
        _marker->setX(static_cast<float>(reference + w * (1 - p)));
    } else {
        const double maskHeight = _mask->height();
        const double y = _orientation == &UIProgressBarOrientation::TOP_TO_BOTTOM
                             ? _mask->y() - _marker->height() + maskHeight * p + _markerOffset
                             : _mask->y() + maskHeight - maskHeight * p - _markerOffset;
        _marker->setPosition((_mask->width() - static_cast<float>(w)) / 2, static_cast<float>(y));
    }
}

void UIProgressBar::viewAdded() {
    if (_juggler) return;
    _juggler = &TweenAnimationUtils::juggler();
    _juggler->add(std::dynamic_pointer_cast<IAnimatable>(sharedSelf()));
}

void UIProgressBar::viewRemoved() {
    if (!_juggler) return;
    _juggler->remove(this);
    _juggler = nullptr;
}

void UIProgressBar::advanceTime(double) {
    if (_displayValue != _value) update();
}

void UIProgressBar::destroy() {
    viewRemoved();
    _marker = _mask = _bg = nullptr;
    _text = nullptr;
    _format.reset();
    UIItemSprite::destroy();
}

}  // namespace game
