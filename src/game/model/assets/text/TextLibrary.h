#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/model/assets/text/TextItemImpl.h"
#include "game/utils/DictionarySource.h"
#include "platform/core/Value.h"

namespace game {

class TextPreprocessor;

// The texts of one text-library file, keyed "<section>@<container>#<key>" and made once
// from the file's bytes; read-only. As a dictionary it gives each text rendered without
// arguments.
class TextLibrary : public DictionarySource {
public:
    TextLibrary(std::shared_ptr<TextPreprocessor> preprocessor, const platform::core::Value::Bytes& raw);

    // The text under the full key, or null.
    const TextItemImpl* item(std::string_view key) const;
    std::size_t size() const { return _items.size(); }

    bool hasMember(std::string_view name) const override { return item(name) != nullptr; }
    platform::core::Value member(std::string_view name) const override;
    std::vector<std::string> memberNames() const override { return _keys; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::unordered_map<std::string, std::shared_ptr<TextItemImpl>, Hash, std::equal_to<>> _items;
    std::vector<std::string> _keys;  // in file order, each once
};

}  // namespace game
