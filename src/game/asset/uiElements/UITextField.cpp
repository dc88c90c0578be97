/*
 * Builds a text field from a pack's text element and keeps the element record for property
 * lookups. The line type and localization key are copied out, so they stay readable after dispose
 * drops the record. Localised text is registered through the shared pointer, which is why create
 * finishes what the constructor starts. Measuring uses a separate field made on demand.
 */
#include "game/asset/uiElements/UITextField.h"

#include "game/asset/xmlui/TextFormatAsset.h"
#include "game/asset/xmlui/UILibraryElementAsset.h"
#include "game/model/text/LocalizationController.h"
#include "platform/display/DropShadowFilter.h"

namespace game {

using platform::display::HorizontalAlign;
using platform::display::VerticalAlign;

std::shared_ptr<UITextField> UITextField::create(std::shared_ptr<UILibraryElementTextAsset> element) {
    // The registration needs a shared pointer to the field, which does not exist inside the
    // constructor; a field built without create is not registered for its element's key.
    auto field = std::make_shared<UITextField>(std::move(element));
    if (!field->_localizationKey.empty())
        LocalizationController::addLocalizationReady(field, field->_localizationKey);
    return field;
}

// The base reads the parameter before it is moved into _element; the members after that must read
// _element, since the parameter is then empty. This relies on _element being declared before
// _lineType and _localizationKey.
UITextField::UITextField(std::shared_ptr<UILibraryElementTextAsset> element)
    : TextField(static_cast<float>(element->width()), static_cast<float>(element->height()),
                element->textString(), element->textFormatAsset()->textFormat()),
      _element(std::move(element)),
      _lineType(_element->lineType()),
      _localizationKey(_element->localizationKey()) {
    // The format's alignment and italic flag are the pack's; the field centres its text.
    setItalic(false);
    setTouchable(false);
    TextField::setAlign(HorizontalAlign::Center, VerticalAlign::Center);
    setAutoSize(platform::display::TextFieldAutoSize::None);
    setAutoScale(true);
    setWordWrap(true);
    setIsHtmlText(true);
}

void UITextField::addShadow(bool cache) {
    // Keeps the present shadow if it is still the active filter. If another filter has replaced
    // it, a new shadow is made and takes that filter's place.
    if (_shadow && filter() == _shadow) return;
    _shadow = std::make_shared<platform::display::DropShadowFilter>(2.0f, 0.78f, 0x000000, 1.0f, 0.3f);
    setFilter(_shadow);
    if (cache) _shadow->cache();
}

void UITextField::removeShadow() {
    if (!_shadow && !filter()) return;
    _shadow.reset();
    setFilter(nullptr);
}

void UITextField::setAlign(const std::string& horizontal, const std::string& vertical) {
    // Starts from the current alignment, so an empty or unknown word changes nothing: ("", "top")
    // moves the text up and keeps its horizontal alignment.
    HorizontalAlign h = format().horizontalAlign;
    VerticalAlign v = format().verticalAlign;
    if (horizontal == "left") h = HorizontalAlign::Left;
    if (horizontal == "center") h = HorizontalAlign::Center;
    if (horizontal == "right") h = HorizontalAlign::Right;
    if (vertical == "top") v = VerticalAlign::Top;
    if (vertical == "center") v = VerticalAlign::Center;
    if (vertical == "bottom") v = VerticalAlign::Bottom;
    TextField::setAlign(h, v);
}

const std::string& UITextField::lineType() const {
    return _lineType;
}

std::string UITextField::localizationKey() const {
    return _localizationKey;
}

void UITextField::setLocalizationKey(const std::string& key) {
    if (key.empty()) return;
    // sharedSelf needs the field to be owned by a shared pointer already.
    LocalizationController::addLocalizationReady(std::static_pointer_cast<UITextField>(sharedSelf()), key);
}

std::shared_ptr<platform::display::TextField> UITextField::getNativeTextField() {
    auto measuring =
        std::make_shared<platform::display::TextField>(fieldWidth(), fieldHeight(), text(), format());
    // Auto-scaling is not carried over, unlike the text, format and box size.
    measuring->setWordWrap(wordWrap() && !_lineType.empty());
    measuring->setIsHtmlText(isHtmlText());
    return measuring;
}

platform::display::Rect UITextField::nativeTextBounds() {
    const auto bounds = textBounds();
    // Each call builds and lays out a new measuring field, so avoid calling this in a tight loop.
    const auto measured = getNativeTextField()->textBounds();
    return {bounds.x, bounds.y, measured.width, measured.height};
}

bool UITextField::hasProperty(const std::string& key) const {
    return _element && _element->hasProperty(key);
}

UITextField::Value UITextField::property(const std::string& key) const {
    const auto value = _element ? _element->property(key) : std::nullopt;
    return value ? Value(*value) : Value();
}

std::vector<std::string> UITextField::propertyKeys() const {
    return _element ? _element->propertyKeys() : std::vector<std::string>{};
}

void UITextField::setProperty(const std::string& key, const Value& value) {
    if (key == "text") {
        // A nullish value clears the text instead of being turned into words.
        setText(value.isNullish() ? std::string() : value.toText());
        return;
    }
    if (key == "color") {
        setColor(static_cast<uint32_t>(value.toNumber()));
        return;
    }
    setNumericProperty(key, value.toNumber());
}

void UITextField::dispose() {
    // destroy() also ends here; resetting the record keeps a second call from destroying it again.
    if (_element) _element->destroy();
    _element.reset();
    removeShadow();
    TextField::dispose();
}

}  // namespace game
