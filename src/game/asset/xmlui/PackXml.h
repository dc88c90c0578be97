#pragma once

#include <cstddef>
#include <string>

namespace pugi {
class xml_document;
}

namespace game {

// The XML documents of UI packs (bitmap-font descriptions) come from downloaded archives:
// they are read as plain documents. A document type declaration (with its entities, inner
// or external) is refused, as is nesting deeper than MAX_DEPTH elements, before anything
// else reads the document.
class PackXml {
public:
    static constexpr int MAX_DEPTH = 16;

    // The text as given when it is empty or a plain document; fails with a core::Error
    // naming `sourceName` otherwise.
    static const std::string& check(const std::string& text, const std::string& sourceName);
    // Reads `size` bytes into `document` under the same rules, with nesting up to `maxDepth`.
    static void load(pugi::xml_document& document, const void* data, std::size_t size,
                     const std::string& sourceName, int maxDepth = MAX_DEPTH);
};

}  // namespace game
