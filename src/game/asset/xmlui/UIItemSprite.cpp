/*
 * Lets a sprite act as a UI item: properties are read from its element record, while setProperty
 * writes to the display object. A value set that way therefore does not show up in property().
 */
#include "game/asset/xmlui/UIItemSprite.h"

#include "game/asset/xmlui/UILibraryElementAsset.h"
#include "platform/core/Error.h"

namespace game {

void UIItemSprite::initUIItem(const std::shared_ptr<UILibraryElementAsset>& element) {
    if (!_element) _element = element;
}

const UILibraryElementAsset& UIItemSprite::element() const {
    if (!_element) throw platform::core::Error("Call UISprite.initUIItem() before!");
    return *_element;
}

// An unknown key gives an empty Value; only a missing record fails.
UIItemSprite::Value UIItemSprite::property(const std::string& key) const {
    const auto value = element().property(key);
    return value ? Value(*value) : Value();
}

bool UIItemSprite::hasProperty(const std::string& key) const {
    return element().hasProperty(key);
}

std::vector<std::string> UIItemSprite::propertyKeys() const {
    return element().propertyKeys();
}

void UIItemSprite::setProperty(const std::string& key, const Value& value) {
    if (key == "visible") {
        setVisible(value.toBoolean());
        return;
    }
    setNumericProperty(key, value.toNumber());
}

void UIItemSprite::destroy() {
    // The record goes before the sprite, and reading a property afterwards fails in element(). A
    // second call skips the record.
    if (_element) _element->destroy();
    _element.reset();
    dispose();
}

}  // namespace game
