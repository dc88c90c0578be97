#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

class UIButton;
class UIScrollArea;
class UITextField;

// The store: the shop (what the player may buy) or the inventory (what he holds), each by
// category, the items of a category as a grid of slots that scrolls by rows. Not a
// pop-up: it waits for the windows before it. `windowName` carries the mode, so that the
// tutorial tells the shop from the inventory.
class StoreWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_store.zip";
    static constexpr const char* INVENTORY = "inventory";
    static constexpr const char* SHOP = "shop";
    static constexpr const char* NO_CATEGORY = "none";
    static constexpr const char* DEFAULT_CATEGORY = "energy";

    explicit StoreWindowView(const std::string& store = INVENTORY, std::string category = NO_CATEGORY);

    const std::string& store() const { return _store; }
    void changeStore(std::string store) { _store = std::move(store); }
    const std::string& category() const { return _category; }
    // Set once the window has finished appearing.
    bool ready() const { return _ready; }
    void setReady() { _ready = true; }
    // "window_store_" and the mode.
    std::string windowName() const override;

    UIButton* inventoryTab() const;
    UIButton* shopTab() const;
    platform::display::DisplayObjectContainer* categoriesPanel() const;
    // The category tab of that name, or none.
    UIButton* categoryTab(const std::string& name) const;
    UIScrollArea* itemsList() const;
    UITextField* title() const;
    platform::display::DisplayObjectContainer* scrollIndicator() const;
    platform::display::DisplayObject* loadCircle() const;

private:
    std::string _store;
    std::string _category;
    bool _ready = false;
};

}  // namespace game
