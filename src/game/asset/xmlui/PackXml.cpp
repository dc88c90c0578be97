#include "game/asset/xmlui/PackXml.h"

#include <pugixml.hpp>
#include <utility>
#include <vector>

#include "platform/core/Error.h"

namespace game {

const std::string& PackXml::check(const std::string& text, const std::string& sourceName) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return text;
    // The declaration is kept as a node (never processed), so that it can be refused.
    pugi::xml_document document;
    const auto parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype);
    if (!parsed)
        throw platform::core::Error(sourceName + " is not XML: " + parsed.description() + " at offset " +
                                    std::to_string(parsed.offset));
    std::vector<std::pair<pugi::xml_node, int>> open{{document, 0}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_doctype)
                throw platform::core::Error(sourceName + ": document type declarations are not read");
            if (child.type() != pugi::node_element) continue;
            if (depth + 1 > MAX_DEPTH)
                throw platform::core::Error(sourceName + ": elements nest deeper than " +
                                            std::to_string(MAX_DEPTH));
            open.emplace_back(child, depth + 1);
        }
    }
    return text;
}

}  // namespace game
