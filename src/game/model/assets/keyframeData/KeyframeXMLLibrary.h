#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"

namespace game {

class KeyframeLibraryItem;

// The description of a keyframe library: its library items by library name, decoded
// from the description's XML when the library is registered (the XML is let go then).
class KeyframeXMLLibrary final : public IActor, public std::enable_shared_from_this<KeyframeXMLLibrary> {
public:
    using Document = std::shared_ptr<const pugi::xml_document>;

    // Descriptions come from downloaded packs: they are read as plain documents, with
    // no document type declaration (so no entity of any kind) and a bounded nesting.
    // Fails with a core::Error naming `sourceName`.
    static Document parse(const std::string& text, const std::string& sourceName);

    explicit KeyframeXMLLibrary(Document xml);

    void inject(platform::mvc::Injector& in);
    // Decodes every "libraryItem" of the root in file order (a later one of the same
    // library name replaces the earlier) and releases the XML; a failing item stops the
    // decoding with its error.
    void register_() override;
    void remove() override {}

    std::shared_ptr<KeyframeLibraryItem> getLibraryItem(const std::string& libraryName) const;
    // The first item, in the order the library names first appear, of that class name.
    std::shared_ptr<KeyframeLibraryItem> getLibraryItemByClass(const std::string& className) const;
    std::shared_ptr<KeyframeLibraryItem> getLibraryItemByClassName(const std::string& className) const {
        return getLibraryItemByClass(className);
    }
    bool containsLibraryItem(const std::string& libraryName) const { return _items.count(libraryName) != 0; }
    std::map<std::string, std::shared_ptr<KeyframeLibraryItem>> libraryItems() const { return _items; }

private:
    Document _xml;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::map<std::string, std::shared_ptr<KeyframeLibraryItem>> _items;
    std::vector<std::string> _order;
};

}  // namespace game
