/*
 * Parses a library description and turns it into items that can be found by library name or class
 * name. The document from parse() goes to the constructor, and register_() decodes it after
 * injection. Until then the lookups find nothing.
 */
#include "game/model/assets/keyframeData/KeyframeXMLLibrary.h"

#include "game/asset/xmlui/PackXml.h"
#include "game/model/assets/keyframeData/KeyframeLibraryItem.h"
#include "platform/core/Error.h"

namespace game {

KeyframeXMLLibrary::Document KeyframeXMLLibrary::parse(const std::string& text,
                                                       const std::string& sourceName) {
    // Runs on the raw text, before the parser sees it.
    PackXml::check(text, sourceName);
    auto document = std::make_shared<pugi::xml_document>();
    const auto parsed = document->load_buffer(text.data(), text.size(), pugi::parse_default);
    // A missing root element is let through so that the next check can report it with its own
    // message.
    if (!parsed && parsed.status != pugi::status_no_document_element)
        throw platform::core::Error(sourceName + " is not XML: " + parsed.description());
    if (!document->document_element())
        throw platform::core::Error(sourceName +
                                    " is not a keyframe library description: it has no root element");
    return document;
}

KeyframeXMLLibrary::KeyframeXMLLibrary(Document xml) : _xml(std::move(xml)) {}

void KeyframeXMLLibrary::inject(platform::mvc::Injector& in) {
    in.fill(_injector);
}

void KeyframeXMLLibrary::register_() {
    // The local pointer keeps the document alive while the nodes are read, and frees it on return
    // or on an error. A second call finds no document and does nothing.
    const Document xml = std::move(_xml);
    _xml.reset();
    if (!xml) return;
    for (const pugi::xml_node node : xml->document_element().children("libraryItem")) {
        // The item gets a weak link back, so library and items do not keep each other alive. The
        // library must itself be held by a shared_ptr, or the link is empty.
        auto item = std::make_shared<KeyframeLibraryItem>(node, weak_from_this());
        _injector->injectInto(item);
        item->init();
        const auto [place, added] = _items.insert_or_assign(item->libraryName(), item);
        // Only a new name is appended. Items A, B, A leave the order as A, B, with A standing for
        // the later item.
        if (added) _order.push_back(place->first);
    }
}

std::shared_ptr<KeyframeLibraryItem> KeyframeXMLLibrary::getLibraryItem(
    const std::string& libraryName) const {
    const auto found = _items.find(libraryName);
    return found == _items.end() ? nullptr : found->second;
}

std::shared_ptr<KeyframeLibraryItem> KeyframeXMLLibrary::getLibraryItemByClass(
    const std::string& className) const {
    // Follows the recorded order because the map is sorted by name and would give a different
    // first match.
    for (const auto& name : _order) {
        const auto& item = _items.at(name);
        if (item->className() == className) return item;
    }
    return nullptr;
}

}  // namespace game
