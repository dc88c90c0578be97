#include "game/model/preloader/AssetsLib.h"

#include <pugixml.hpp>

namespace game {

AssetsLib::AssetsLib(const std::string& document) {
    pugi::xml_document parsed;
    // Without document types or entities of its own: the list is outside input.
    if (parsed.load_buffer(document.data(), document.size())) *this = AssetsLib(&parsed);
}

AssetsLib::AssetsLib(const pugi::xml_document* document) {
    if (!document) return;
    for (const pugi::xml_node entry : document->document_element().children("libItem"))
        _items.emplace_back(entry);
}

const LibItem* AssetsLib::getItem(const std::string& name) const {
    for (const LibItem& item : _items)
        if (item.name() == name) return &item;
    return nullptr;
}

}  // namespace game
