#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/text/TextItem.h"
#include "platform/core/Value.h"

namespace game {

class TextLibrary;

// The keyed text store.
class TextStorage {
public:
    using Value = platform::core::Value;

    virtual ~TextStorage() = default;
    // A template whose expressions see the store's texts, then the environment's values.
    virtual std::shared_ptr<TextItem> createTextItem(const std::string& source) = 0;
    // The text "<section>@<container>#<key>": the first argument names the file's "@"
    // line, the second its "#" line.
    virtual std::shared_ptr<TextItem> getTextItem(const std::string& container, const std::string& section,
                                                  const std::string& key) = 0;
    // The text whose key is `format` formatted with `args`.
    virtual std::shared_ptr<TextItem> getTextItemF(const std::string& format,
                                                   const std::vector<Value>& args) = 0;
    virtual std::shared_ptr<TextItem> getTextItemRaw(const std::string& rawKey) = 0;
    // A library of a text-library file's bytes, asked after the libraries made before it.
    virtual std::shared_ptr<TextLibrary> createLibraryFromBytes(const Value& bytes) = 0;
};

}  // namespace game
