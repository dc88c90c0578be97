/*
 * Parses XML and then walks the whole tree to refuse doctypes and deep nesting before the caller
 * uses it. check runs the same rules on a throwaway document and hands back the text it was given.
 */
#include "game/asset/xmlui/PackXml.h"

#include <pugixml.hpp>
#include <utility>
#include <vector>

#include "platform/core/Error.h"

namespace game {

const std::string& PackXml::check(const std::string& text, const std::string& sourceName) {
    // Text of nothing but whitespace passes unparsed, since the parser would report it as an error
    // for having no root element.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return text;
    pugi::xml_document document;
    load(document, text.data(), text.size(), sourceName);
    return text;
}

void PackXml::load(pugi::xml_document& document, const void* data, std::size_t size,
                   const std::string& sourceName, int maxDepth) {
    // The declaration is kept as a node (never processed), so that it can be refused.
    const auto parsed = document.load_buffer(data, size, pugi::parse_default | pugi::parse_doctype);
    if (!parsed)
        throw platform::core::Error(sourceName + " is not XML: " + parsed.description() + " at offset " +
                                    std::to_string(parsed.offset));
    // An explicit stack replaces recursion, so the walk does not deepen the call stack. The
    // document has depth 0 and the root element 1: with a limit of 16, a 17th nested element
    // fails.
    std::vector<std::pair<pugi::xml_node, int>> open{{document, 0}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_doctype)
                throw platform::core::Error(sourceName + ": document type declarations are not read");
            if (child.type() != pugi::node_element) continue;
            if (depth + 1 > maxDepth)
                throw platform::core::Error(sourceName + ": elements nest deeper than " +
                                            std::to_string(maxDepth));
            open.emplace_back(child, depth + 1);
        }
    }
}

}  // namespace game
