#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

// The wish strip of the collections window: a container over the window's panel
// "wish_panel", which holds the five slot panels "wish_item_1" … "wish_item_5". It loads
// no pack of its own.
class CollectionWishPanelView : public platform::display::Sprite {
public:
    static constexpr int SLOTS = 5;
    static constexpr const char* SLOT_PREFIX = "wish_item_";

    explicit CollectionWishPanelView(
        std::shared_ptr<platform::display::DisplayObjectContainer> panelContainer)
        : _panelContainer(std::move(panelContainer)) {}

    const std::shared_ptr<platform::display::DisplayObjectContainer>& panelContainer() const {
        return _panelContainer;
    }

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> _panelContainer;
};

// One slot of the wish strip, over its slot panel (an image "wish_item_image" and a button
// "btn_delete"): empty, or the id of the wished item it shows.
class CollectionWishPanelItemView : public platform::display::Sprite {
public:
    using SetItemSignal = platform::mvc::Signal<>;

    explicit CollectionWishPanelItemView(
        std::shared_ptr<platform::display::DisplayObjectContainer> panelContainer)
        : _panelContainer(std::move(panelContainer)) {}

    const std::shared_ptr<platform::display::DisplayObjectContainer>& panelContainer() const {
        return _panelContainer;
    }
    const std::optional<std::string>& itemId() const { return _itemId; }
    bool isEmpty() const { return !_itemId; }
    // Stores the id, then fires the signal.
    void setItem(const std::string& itemId) {
        _itemId = itemId;
        _setItem.dispatch();
    }
    // Forgets the id, without a signal.
    void clearItem() { _itemId.reset(); }
    SetItemSignal& setItemSignal() { return _setItem; }

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> _panelContainer;
    std::optional<std::string> _itemId;
    SetItemSignal _setItem;
};

}  // namespace game
