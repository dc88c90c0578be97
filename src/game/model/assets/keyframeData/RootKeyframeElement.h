#pragma once

#include <memory>

#include "game/model/assets/keyframeData/KeyframeElement.h"
#include "game/model/assets/keyframeData/KeyframeLibraryItem.h"

namespace game {

// The root of a movie as an element: its library item, no name, no type, index 0 and
// no properties.
class RootKeyframeElement final : public KeyframeElement {
public:
    explicit RootKeyframeElement(std::shared_ptr<KeyframeLibraryItem> item) : _item(std::move(item)) {}

    std::shared_ptr<KeyframeLibraryItem> libraryItem() const override { return _item; }
    Properties properties() const override { return {}; }
    const std::string& libraryName() const override { return _item->libraryName(); }
    std::optional<std::string> name() const override { return std::nullopt; }
    int index() const override { return 0; }
    std::optional<std::string> type() const override { return std::nullopt; }

private:
    std::shared_ptr<KeyframeLibraryItem> _item;
};

}  // namespace game
