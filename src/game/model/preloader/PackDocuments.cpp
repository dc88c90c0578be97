/*
 * Looks into arrived items by their runtime class and hands out the zip or XML document they hold.
 * The casts work on pointers, so an item of another kind gives null instead of an exception.
 */
#include "game/model/preloader/PackDocuments.h"

#include <sstream>

#include "game/model/assets/download/AssetsZipResourceItem.h"
#include "game/model/assets/download/RequestResourceItem.h"

namespace game {

bool isPackItem(const ResourceItem& item) {
    return dynamic_cast<const AssetsZipResourceItem*>(&item) != nullptr;
}

std::shared_ptr<const platform::runtime::ZipArchive> packArchive(const ResourceItem& item) {
    const auto* pack = dynamic_cast<const AssetsZipResourceItem*>(&item);
    return pack ? pack->zip() : nullptr;
}

const pugi::xml_document* requestDocument(const ResourceItem& item) {
    const auto* request = dynamic_cast<const RequestResourceItem*>(&item);
    // The pointer is borrowed: the caller neither owns nor frees the document.
    return request ? &request->responce() : nullptr;
}

std::string documentText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

const pugi::xml_document* packListDocument(const IResourceRefer::Items& dictionary, const std::string& key) {
    const auto found = dictionary.find(key);
    // A missing key, an empty entry and an item of another kind all end as null.
    return found == dictionary.end() || !found->second ? nullptr : requestDocument(*found->second);
}

}  // namespace game
