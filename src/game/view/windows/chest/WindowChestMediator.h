#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/view/windows/BaseWindowMediator.h"

namespace game {

class ChestItemAsset;
class ChestItemView;
class InventoryItemAsset;
class ItemsController;
class UIBtnTrap;
class UIButton;
class WindowChestView;

// The chest window: the chest's name and description, its distinct contents four to a
// row (three rows in view, the rest scrolls), the background grown to the list, and the
// Open button for a chest of the player's inventory (disabled for a chest that opens by
// itself). Open uses one chest and closes the window; a chest the player no longer holds
// (the last one went while the window stood) is not opened.
class WindowChestMediator : public BaseWindowMediator {
public:
    static constexpr int COLUMNS = 4;
    static constexpr int VISIBLE_ROWS = 3;
    // The background's growth below the list when there is no Open button.
    static constexpr float NO_BUTTON_MARGIN = 20;

    using Lookup = std::function<std::shared_ptr<InventoryItemAsset>(const std::string&)>;

    // Every item the chest can give, depth first in drop-list order: an inner chest gives
    // its own contents (never itself), each item once, where it first appears. A chest
    // met again inside itself adds nothing more.
    static std::vector<std::shared_ptr<InventoryItemAsset>> distinctContents(const ChestItemAsset& chest,
                                                                             const Lookup& lookup);

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;

    const std::vector<std::shared_ptr<ChestItemView>>& slots() const { return _slots; }
    int rows() const { return _rows; }
    float listHeight() const { return _listHeight; }

protected:
    void completed() override;

private:
    void btn_open_onClick(UIBtnTrap*);
    void btn_close_onClick(UIButton*);
    void fillList(const std::vector<std::shared_ptr<InventoryItemAsset>>& contents);
    void layOut();
    bool openEnabled() const;

    std::shared_ptr<WindowChestView> _view;
    std::shared_ptr<ItemsController> _items;
    std::vector<std::shared_ptr<ChestItemView>> _slots;
    int _rows = 0;
    float _rowHeight = 0;
    float _listHeight = 0;
    bool _done = false;
};

}  // namespace game
