/*
 * Forwards each rendering to the first library that holds the key, so an older library's text
 * hides a newer one's under the same key.
 */
#include "game/model/assets/text/TextCachedItem.h"

#include "game/model/assets/text/TextLibrary.h"

namespace game {

TextCachedItem::TextCachedItem(std::shared_ptr<const Libraries> libraries, std::string key)
    : _libraries(std::move(libraries)), _key(std::move(key)) {}

std::string TextCachedItem::renderEx(const Value& dict, const std::vector<Value>& args) const {
    for (const auto& library : *_libraries)
        if (const TextItemImpl* text = library->item(_key)) return text->renderEx(dict, args);
    return "[" + _key + " not exists]";
}

}  // namespace game
