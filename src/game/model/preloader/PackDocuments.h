#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "game/model/assets/download/IResourceRefer.h"
#include "platform/runtime/ZipArchive.h"

namespace game {

// What the pack check reads of the items that arrived.
// Whether the item is a pack zip.
bool isPackItem(const ResourceItem& item);
// The opened zip of a pack-zip item; none for an item of another kind, for a pack that
// did not arrive as a readable zip, and for one the native downloader unpacked.
std::shared_ptr<const platform::runtime::ZipArchive> packArchive(const ResourceItem& item);
// The document a request item holds; none for an item of another kind.
const pugi::xml_document* requestDocument(const ResourceItem& item);
// The document as the game writes it back: unindented, on one line.
std::string documentText(const pugi::xml_document& document);
// The document of the request item under `key`; none when there is no such item.
const pugi::xml_document* packListDocument(const IResourceRefer::Items& dictionary, const std::string& key);

}  // namespace game
