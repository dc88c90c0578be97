#pragma once

#include <memory>
#include <string>

#include "game/model/assets/download/IResourceRefer.h"
#include "platform/runtime/ZipArchive.h"

namespace game {

// What the pack check reads of the items that arrived.
// The opened zip of a pack-zip item; none for an item of another kind or without data.
// Fails with a core::Error for a pack that cannot be opened (broken, or naming a member
// outside its folder).
std::shared_ptr<const platform::runtime::ZipArchive> packArchive(const ResourceItem& item);
// The text of the XML document a request item holds; empty for an item of another kind
// or without data.
std::string requestDocument(const ResourceItem& item);
// The same for the item under `key`, empty when there is none.
std::string packListDocument(const IResourceRefer::Items& dictionary, const std::string& key);

}  // namespace game
