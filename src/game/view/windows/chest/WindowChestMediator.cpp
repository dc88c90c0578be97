/*
 * Shows what a chest can give and lets the player open it. completed() flattens the chest's drops
 * into distinct items, fillList() turns them into slots, and layOut() sizes the window from the
 * row count and heights that fillList() stored, so the two must run in that order. The open
 * button's visibility is set before layOut() too, since the layout reads it. Both button handlers
 * share _done, so one accepted press shuts out the next.
 */
#include "game/view/windows/chest/WindowChestMediator.h"

#include <algorithm>

#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/view/windows/chest/ChestItemView.h"
#include "game/view/windows/chest/WindowChestView.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Log.h"

namespace game {

namespace {

// Walks the drops depth first and appends items in the order they are first met. A nested chest is
// replaced by its contents. The vector open holds the chests on the current path, so a chest that
// contains itself, directly or through others, ends the recursion there.
void collect(const ChestItemAsset& chest, const WindowChestMediator::Lookup& lookup,
             std::vector<const ChestItemAsset*>& open,
             std::vector<std::shared_ptr<InventoryItemAsset>>& list) {
    if (std::find(open.begin(), open.end(), &chest) != open.end()) return;
    open.push_back(&chest);
    const auto& drops = chest.dropAssetList();
    // A chest without a drop list yields an empty vector, and the loop does not run.
    for (const auto& entry : drops ? drops->list() : std::vector<IAssetStorage::Record>{}) {
        if (!entry || !entry->id()) continue;
        const auto item = lookup(*entry->id());
        if (!item) continue;
        if (const auto inner = std::dynamic_pointer_cast<ChestItemAsset>(item)) {
            collect(*inner, lookup, open, list);
        } else if (std::find(list.begin(), list.end(), item) == list.end()) {
            // Duplicates are recognised by pointer, so the lookup has to return the same object
            // for the same id.
            list.push_back(item);
        }
    }
    // Popping limits the guard to cycles: a chest reached again by another branch is walked again,
    // and the search in list keeps its items single.
    open.pop_back();
}

}  // namespace

std::vector<std::shared_ptr<InventoryItemAsset>> WindowChestMediator::distinctContents(
    const ChestItemAsset& chest, const Lookup& lookup) {
    std::vector<std::shared_ptr<InventoryItemAsset>> list;
    std::vector<const ChestItemAsset*> open;
    collect(chest, lookup, open, list);
    return list;
}

void WindowChestMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _items);
}

void WindowChestMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_open_onClick", &WindowChestMediator::btn_open_onClick);
    table.binding("btn_close_onClick", &WindowChestMediator::btn_close_onClick);
}

void WindowChestMediator::completed() {
    BaseWindowMediator::completed();
    const auto& chest = _view->chest();
    if (!chest) {
        platform::core::Log::error("window_chest: opened without a chest");
        closeWindow();
        return;
    }
    if (UITextField* info = _view->infoText()) info->setText(chest->description());
    if (UITextField* title = _view->titleText()) {
        title->setWordWrap(false);
        title->setText(chest->displayName());
    }
    const auto items = _items;
    fillList(distinctContents(*chest, [items](const std::string& id) { return items->getItemAsset(id); }));
    if (UIBtnTrap* open = _view->openButton()) {
        open->setDisableState(!openEnabled());
        open->setVisible(_view->isFromInventory());
    }
    layOut();
    showWindow();
}

bool WindowChestMediator::openEnabled() const {
    const auto& chest = _view->chest();
    // Use types are compared by address, so AUTO is recognised as that one object and a copy of it
    // would not match.
    return _view->isFromInventory() && chest && &chest->useType() != &ItemUseType::AUTO;
}

void WindowChestMediator::fillList(const std::vector<std::shared_ptr<InventoryItemAsset>>& contents) {
    UIScrollArea* area = _view->slotsList();
    platform::controls::ScrollContainer* scroll = area ? area->scroll().get() : nullptr;
    if (!area || !scroll) return;
    platform::display::Rect row{0, 0, area->width(), area->height()};
    // The "panel_bounds" shape, when present, gives the place and size of one row; otherwise the
    // whole area counts as the row.
    if (const auto* bounds = dynamic_cast<const UIShape*>(area->getChildByName("panel_bounds")))
        row = bounds->rectangle();
    _rowHeight = row.height;
    // Rounds up: with four columns, 9 items give (9 + 3) / 4 = 3 rows, and an empty list gives 0.
    _rows = static_cast<int>((contents.size() + COLUMNS - 1) / COLUMNS);
    _listHeight = static_cast<float>(std::min(_rows, VISIBLE_ROWS)) * _rowHeight;
    scroll->setPosition(row.x, row.y);
    scroll->setSize(row.width, _listHeight);
    scroll->setHorizontalScrollPolicy(platform::controls::ScrollPolicy::Off);
    // The content keeps the height of all rows while the container stops at VISIBLE_ROWS; the
    // difference is what scrolls.
    scroll->setContentSize(row.width, static_cast<float>(_rows) * _rowHeight);
    // Four equal columns across the row, row after row.
    const float column = row.width / COLUMNS;
    for (size_t i = 0; i < contents.size(); ++i) {
        auto slot = std::make_shared<ChestItemView>(contents[i]);
        slot->setName("slot_" + contents[i]->id().value_or(""));
        const size_t rowIndex = i / COLUMNS;
        // With four columns, index 6 lands in column 2 of row 1, both counted from zero.
        slot->setPosition(column * static_cast<float>(i % COLUMNS),
                          _rowHeight * static_cast<float>(rowIndex));
        _slots.push_back(slot);
        scroll->addContent(slot);
    }
}

// Meant to run once per window: the shift at the end adds to the clip's current y, so a second
// call would move it again.
void WindowChestMediator::layOut() {
    UIBtnTrap* open = _view->openButton();
    const bool withButton = open && open->visible();
    platform::display::DisplayObject* bg = _view->background();
    const UIShape* base = _view->backgroundBounds();
    if (bg && base) {
        const platform::display::Rect rect = base->rectangle();
        const float buttonHeight = withButton ? open->height() : NO_BUTTON_MARGIN;
        bg->setPosition(rect.x, rect.y);
        bg->setWidth(rect.width);
        // With a rectangle 300 high, a list of 200 and a button of 80, the background becomes 580
        // high and the button starts 500 below its top.
        bg->setHeight(rect.height + _listHeight + buttonHeight);
        if (open) open->setY(bg->y() + bg->height() - open->height());
    }
    // A short list sits lower, so that the window stays about the screen's middle.
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return;
    // At a row height of 100, one row lowers the clip by 150 and two rows by 100; any other count
    // leaves it in place.
    if (_rows == 1) clip->setY(clip->y() + _rowHeight * 1.5f);
    if (_rows == 2) clip->setY(clip->y() + _rowHeight);
}

void WindowChestMediator::btn_open_onClick(UIBtnTrap*) {
    if (_done || !openEnabled()) return;
    const auto& chest = _view->chest();
    const std::string id = chest->id().value_or("");
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // Set before the item is used, so a press that arrives during that call is already refused.
    _done = true;
    if (_items->getItemCount(id) <= 0) {
        // The last one went while the window stood (used from another slot, or given away).
        platform::core::Log::info("window_chest: the player holds no " + id + "; nothing is opened");
    } else {
        _items->useItem(id, 1);
    }
    closeWindow();
}

void WindowChestMediator::btn_close_onClick(UIButton*) {
    if (_done) return;
    _done = true;
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    closeWindow();
}

void WindowChestMediator::destroy() {
    // The vector keeps each slot alive while it is detached and disposed, so it is cleared only
    // after the loop.
    for (const auto& slot : _slots) {
        if (auto* parent = slot->parent()) parent->removeChild(slot.get());
        slot->dispose();
    }
    _slots.clear();
    BaseWindowMediator::destroy();
}

}  // namespace game
