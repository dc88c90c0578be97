// A downloaded XML request as the request item reads it. A document that is accepted
// holds no document type declaration and nests no deeper than the limit.
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "FuzzInput.h"
#include "game/model/assets/download/RequestResourceItem.h"
#include "platform/core/Error.h"

using game::RequestResourceItem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document document;
    try {
        RequestResourceItem::parse(document, fuzz::bytes(data, size), "fuzz.xml");
    } catch (const platform::core::Error&) {
        return 0;
    }
    std::vector<std::pair<pugi::xml_node, int>> open{{document, 0}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        if (node.type() == pugi::node_doctype || depth > RequestResourceItem::MAX_DEPTH) std::abort();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            open.emplace_back(child, child.type() == pugi::node_element ? depth + 1 : depth);
    }
    return 0;
}
