/*
 * Parses a file's bytes once into a map of templates, which are then found by full key and
 * rendered on request.
 */
#include "game/model/assets/text/TextLibrary.h"

#include <string_view>

#include "game/model/assets/text/OldTxtLibrary.h"

namespace game {

using platform::core::Value;

TextLibrary::TextLibrary(std::shared_ptr<TextPreprocessor> preprocessor, const Value::Bytes& raw) {
    std::string_view source(reinterpret_cast<const char*>(raw.data()), raw.size());
    // A UTF-8 byte order mark would otherwise stand in front of the first line's marker.
    if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);
    OldTxtLibrary::getResult(source, [&](const std::string& section, const std::string& container,
                                         const std::string& key, const std::string& value) {
        // Section "ui", container "room:shop" and key "title" give "ui@room:shop#title".
        std::string fullKey = section + "@" + container + "#" + key;
        auto text = std::make_shared<TextItemImpl>(value, preprocessor);
        // A repeated key replaces the earlier text but keeps its first place in _keys.
        const auto [it, added] = _items.insert_or_assign(std::move(fullKey), std::move(text));
        if (added) _keys.push_back(it->first);
    });
}

const TextItemImpl* TextLibrary::item(std::string_view key) const {
    const auto it = _items.find(key);
    return it == _items.end() ? nullptr : it->second.get();
}

Value TextLibrary::member(std::string_view name) const {
    const TextItemImpl* text = item(name);
    return text ? Value(text->render()) : Value();
}

}  // namespace game
