/*
 * Pairs a displayed image with its element record: property reads come from the record, while
 * writes go to the numeric display properties.
 */
#include "game/asset/uiElements/UIStaticImage.h"

#include "game/asset/xmlui/UILibraryElementAsset.h"

namespace game {

UIStaticImage::UIStaticImage(std::shared_ptr<platform::display::Texture> texture,
                             std::shared_ptr<UILibraryElementAsset> element)
    : Image(std::move(texture)), _element(std::move(element)) {}

bool UIStaticImage::hasProperty(const std::string& key) const {
    return _element && _element->hasProperty(key);
}

UIStaticImage::Value UIStaticImage::property(const std::string& key) const {
    // A missing key and a destroyed record both give a default Value, so callers need hasProperty
    // to tell them from a stored one.
    const auto value = _element ? _element->property(key) : std::nullopt;
    return value ? Value(*value) : Value();
}

std::vector<std::string> UIStaticImage::propertyKeys() const {
    return _element ? _element->propertyKeys() : std::vector<std::string>{};
}

void UIStaticImage::setProperty(const std::string& key, const Value& value) {
    setNumericProperty(key, value.toNumber());
}

void UIStaticImage::destroy() {
    dispose();
    // Dropping the record makes later property reads come back empty.
    if (_element) _element->destroy();
    _element.reset();
}

}  // namespace game
