#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/preloader/LibItem.h"

namespace pugi {
class xml_document;
}

namespace game {

// The packs of one pack-list document: the `libItem` children of its root, in
// document order (other children are ignored). An empty or unreadable document is a
// list without packs (so is none). The document is not kept.
class AssetsLib {
public:
    AssetsLib() = default;
    explicit AssetsLib(const std::string& document);
    explicit AssetsLib(const pugi::xml_document* document);

    const std::vector<LibItem>& items() const { return _items; }
    bool contains(const std::string& name) const { return getItem(name) != nullptr; }
    // The first entry of that name, or none.
    const LibItem* getItem(const std::string& name) const;

private:
    std::vector<LibItem> _items;
};

}  // namespace game
