/*
 * Drives the store grid from an ordered item list. A mode or category change goes through refresh
 * and showCategory, which rebuild the list, size the scroll content and draw rows 0 and 1 from
 * scratch. A finished scroll turns the scroll position into a row number, and drawTopRow then
 * swaps as few rows as it can. The slot, fade and content child lists run in step, so rows are
 * added and removed in all of them together. List setup has to come before the first refresh,
 * because drawing relies on the view size measured there.
 */
#include "game/view/windows/store/StoreWindowMediator.h"

#include <algorithm>

#include "game/asset/common/inventory/InventoryAsset.h"
#include "game/asset/common/inventory/InventoryCategoryAsset.h"
#include "game/asset/common/inventory/InventoryCategoryAssetList.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/powerUPs/PowerUPs.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/utils/ScrollIndicatorController.h"
#include "game/view/utils/UICustomSlideShowLayout.h"
#include "game/view/windows/store/StoreItemViews.h"
#include "game/view/windows/store/StoreWindowView.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ScrollEvents.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"

namespace game {

using platform::controls::ScrollEvent;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

void StoreWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    // The members filled here are used unchecked from completed onwards.
    in.fill(_view, _items, _common, _level, _actors, _transaction);
}

void StoreWindowMediator::initialize() {
    BaseWindowMediator::initialize();
    deactivateTutorStepForUnlockScreen(GENERAL_TUTOR);
}

void StoreWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    // The handlers are registered under string names, so renaming a method does not change the
    // name it is bound to.
    table.binding("btn_inventory_onClick", &StoreWindowMediator::btn_inventory_onClick);
    table.binding("btn_shop_onClick", &StoreWindowMediator::btn_shop_onClick);
    table.binding("btn_close_onClick", &StoreWindowMediator::btn_close_onClick);
}

// Looks the scroller up on each call instead of storing it. It gives null when the view has no
// list area, so callers test the result before they draw or scroll.
platform::controls::ScrollContainer* StoreWindowMediator::scroller() const {
    UIScrollArea* area = _view->itemsList();
    return area ? area->scroll().get() : nullptr;
}

void StoreWindowMediator::completed() {
    BaseWindowMediator::completed();
    _mode = _view->store();
    _category = _view->category();
    // A category the inventory does not know (an item of none, or a trade item) opens the
    // default one.
    const auto inventory = _common->inventoryAsset();
    if (!inventory || !inventory->inventoryCategoryList()->getCategory(_category))
        _category = StoreWindowView::DEFAULT_CATEGORY;
    // Shows the raw category name first; showCategory replaces it with the localized title when a
    // localization controller exists.
    if (UITextField* title = _view->title()) title->setText(_category);
    if (DisplayObject* circle = _view->loadCircle()) {
        // The spinner turns about its centre, where the pack places it.
        _loadCircle = circle->sharedSelf();
        const auto bounds = circle->getBounds(circle);
        circle->setPivotX(bounds.x + bounds.width / 2);
        circle->setPivotY(bounds.y + bounds.height / 2);
        circle->setX(circle->x() + bounds.width / 2);
        circle->setY(circle->y() + bounds.height / 2);
    }
    // The spinner runs only until the first refresh below, where showCategory stops it once the
    // list is built.
    startSpinner();

    // A fresh power-up set for the power-ups used from the slots, in place of any other.
    if (injector()->hasMapping<PowerUPs>()) injector()->unmap<PowerUPs>();
    // Kept as a member as well as mapped, so that destroy can tell whether the mapping is still
    // this window's own.
    _powerUps = std::make_shared<PowerUPs>();
    injector()->map<PowerUPs>().toValue(_powerUps);
    _actors->registerActor(_powerUps);

    // Must precede the refresh below, which sizes the scroll content from the width and height
    // measured here.
    setUpList();
    if (DisplayObjectContainer* panel = _view->categoriesPanel())
        for (int i = 0; i < panel->numChildren(); ++i)
            if (auto* tab = dynamic_cast<UIButton*>(panel->getChildAt(i).get())) {
                // The button's name doubles as the category key. It is copied into the handler, so
                // a tap does not need the tab to look it up again.
                const std::string name = tab->name();
                _tabs.push_back(
                    tab->onClick().add(_life.guard([this, name](UIButton*) { onCategoryTab(name); })));
            }
    refresh(false);
    // A one-shot connection: the handler drops it before marking the view ready.
    _ready = _view->windowReadySignal().add(_life.guard([this](BaseWindowView*) {
        _ready.reset();
        _view->setReady();
    }));
    // The answer's content is ignored, so a failed purchase takes the same path as a successful
    // one.
    _bought = _transaction->add(_life.guard([this](const platform::core::Value&) { refresh(true); }));
    showWindow();
}

// Measures the visible area and makes the scroller move by whole rows. With no area or scroller it
// returns early, leaving the view height at 0, which onScrollEnd tests before dividing by it.
void StoreWindowMediator::setUpList() {
    UIScrollArea* area = _view->itemsList();
    platform::controls::ScrollContainer* scroll = scroller();
    if (!area || !scroll) return;
    platform::display::Rect rect{0, 0, area->width(), area->height()};
    // A bounds shape, when the area has one, overrides the area's own size and also gives the
    // scroller its offset.
    if (const UIShape* bounds = area->boundsShape()) rect = bounds->rectangle();
    _viewWidth = rect.width;
    _viewHeight = rect.height;
    // The mediator places every slot itself; the layout only steps a row at a time.
    auto layout = std::make_shared<UICustomSlideShowLayout>();
    layout->setDirection(platform::controls::Direction::Vertical);
    layout->setVerticalAlign(platform::controls::VerticalAlign::Top);
    layout->_itemsPerPageX = PER_ROW;
    layout->_itemsPerPageY = ROWS_IN_VIEW;
    layout->_manualSetPositionX = true;
    layout->_manualSetPositionY = true;
    scroll->setLayout(layout);
    scroll->setPosition(rect.x, rect.y);
    scroll->setSize(rect.width, rect.height);
    scroll->setHorizontalScrollPolicy(platform::controls::ScrollPolicy::Off);
    scroll->setSnapToPages(true);
    // One page is one row, half the visible height: a view 464 high snaps every 232, which is
    // PITCH_Y. Slots are placed by the fixed pitch, so page and pitch need to agree for rows to
    // line up.
    scroll->setPageHeight(rect.height / ROWS_IN_VIEW);
    _scrollStart = scroll->addScopedEventListener(
        ScrollEvent::SCROLL_START, _life.guard([this](platform::display::Event&) { onScrollStart(); }));
    _scrollEnd = scroll->addScopedEventListener(
        ScrollEvent::SCROLL_COMPLETE, _life.guard([this](platform::display::Event&) { onScrollEnd(); }));
    if (DisplayObjectContainer* dots = _view->scrollIndicator())
        _indicator = std::make_shared<ScrollIndicatorController>(
            std::static_pointer_cast<DisplayObjectContainer>(dots->sharedSelf()), area->scroll(), rect);
}

// Asks for a tutorial step only while the view reports itself ready, so a refresh made before that
// sends nothing.
void StoreWindowMediator::requestStep() {
    if (_view->ready()) _ntfTutorialStepRequest->dispatch();
}

// Syncs the mode tabs, then redraws the current category. It calls showCategory directly, not
// onCategoryTab, because the same category has to be rebuilt when the mode or the owned items
// change.
void StoreWindowMediator::refresh(bool fromTransaction) {
    UIButton* special = _view->categoryTab(SPECIAL);
    const bool inventory = _mode == StoreWindowView::INVENTORY;
    if (UIButton* tab = _view->inventoryTab()) tab->setCheckedState(inventory);
    if (UIButton* tab = _view->shopTab()) tab->setCheckedState(!inventory);
    if (special) special->setVisible(!inventory);
    if (inventory) {
        // The special tab is hidden in the inventory, so a player switching over from it lands on
        // the default category.
        if (_category == SPECIAL) _category = StoreWindowView::DEFAULT_CATEGORY;
    } else if (fromTransaction) {
        // The shop's grid stays as it was after a purchase.
        return;
    }
    showCategory(_category);
    requestStep();
}

void StoreWindowMediator::onCategoryTab(const std::string& name) {
    if (name == _shown) return;
    showCategory(name);
}

// Rebuilds everything for one category, even if it is already shown. The old slots go before the
// list changes, since they were made from the old list.
void StoreWindowMediator::showCategory(const std::string& name) {
    audioPlayer()->startPlaySound(TAB_SOUND);
    _category = name;
    _shown = name;
    if (UITextField* title = _view->title())
        if (const auto texts = LocalizationController::instance())
            title->setText(texts->getString(TITLE_PREFIX + name + TITLE_SUFFIX));
    removeSlots(0, _slots.size());
    buildList();
    stopSpinner();
    if (_indicator) _indicator->updateScrollCursorPosition(true);
    if (platform::controls::ScrollContainer* scroll = scroller()) {
        // Rounds up so that a partly filled row still counts: 11 items give (11 + 4) / 5 = 3 rows,
        // and an empty list gives 0.
        const size_t rowCount = (_list.size() + PER_ROW - 1) / PER_ROW;
        const auto rows = static_cast<float>(rowCount);
        // Each row takes half the view height, so 3 rows in a view 464 high make the content 696
        // high.
        scroll->setContentSize(_viewWidth, rows * _viewHeight / ROWS_IN_VIEW);
        scroll->stopScrolling();
        scroll->setVerticalScrollPosition(0);
    }
    // Set directly, not through drawTopRow, which would return at once when the top row was
    // already 0 and leave the grid empty.
    _topRow = 0;
    redraw(0);
    if (DisplayObjectContainer* panel = _view->categoriesPanel())
        for (int i = 0; i < panel->numChildren(); ++i)
            if (auto* tab = dynamic_cast<UIButton*>(panel->getChildAt(i).get()))
                tab->setCheckedState(tab->name() == _category);
}

// Fills the list for the current mode and category. An unknown category or an absent inventory
// leaves it empty, and the grid then draws no slots.
void StoreWindowMediator::buildList() {
    _list.clear();
    const auto inventory = _common->inventoryAsset();
    const auto category = inventory ? inventory->inventoryCategoryList()->getCategory(_category) : nullptr;
    if (!category) return;
    const auto listed = category->items();
    if (_mode == StoreWindowView::INVENTORY) {
        // In the order of the player's own store, the owned items the category lists.
        for (const std::string& id : _items->itemsAll()) {
            // An id with a count of zero or less takes no slot, so an item disappears at the next
            // rebuild after its last unit is used.
            if (_items->getItemCount(id) <= 0) continue;
            const auto found = std::find_if(listed.begin(), listed.end(), [&](const auto& item) {
                return item && item->id() && *item->id() == id;
            });
            if (found == listed.end()) continue;
            if (const auto record = _items->getItemAsset(id)) _list.push_back(record);
        }
        return;
    }
    const int32_t level = _level->level();
    for (const auto& listedItem : listed) {
        if (!listedItem || !listedItem->id()) continue;
        // The category holds bare records for names it lists; the catalogue's is the item.
        const auto item = _items->getItemAsset(*listedItem->id());
        // The level test is inclusive: an item with unlock level 5 is listed for a player at level
        // 5 but not at level 4.
        if (!item || item->currency() == "none" || _items->isLockedByAsset(item) ||
            item->unlockLevel() > level)
            continue;
        _list.push_back(item);
    }
}

// Moves the two-row window over the list. A step of one row keeps the row that stays in view, so
// it does not fade in again; a longer jump, or a step with no slots alive, redraws both rows.
void StoreWindowMediator::drawTopRow(int row) {
    if (row == _topRow) return;
    if (row == _topRow + 1 && !_slots.empty()) {
        removeSlots(0, std::min<size_t>(PER_ROW, _slots.size()));
        // Going from top row 0 to 1 drops row 0, keeps row 1 and adds row 2.
        appendRow(row + 1);
    } else if (row == _topRow - 1 && !_slots.empty()) {
        // Keeps the first row's slots and drops those after them. If the old top row was the last
        // and held 3 items, the range is 3 to 3 and nothing is removed.
        removeSlots(std::min<size_t>(PER_ROW, _slots.size()), _slots.size());
        insertRow(row);
    } else {
        redraw(row);
    }
    _topRow = row;
}

// Leaves _topRow alone; the callers set it.
void StoreWindowMediator::redraw(int row) {
    removeSlots(0, _slots.size());
    appendRow(row);
    appendRow(row + 1);
}

std::shared_ptr<StoreItemView> StoreWindowMediator::makeSlot(size_t index, int row) {
    std::shared_ptr<StoreItemView> slot;
    if (_mode == StoreWindowView::SHOP)
        slot = std::make_shared<StoreShopItemView>(_list[index], _view);
    else
        slot = std::make_shared<StoreInventoryItemView>(_list[index], _view);
    // Item 7 in row 1 goes to column 7 % 5 = 2, at x 480 and y 232.
    slot->setPosition(PITCH_X * static_cast<float>(index % PER_ROW), PITCH_Y * static_cast<float>(row));
    // Starts transparent; the tween made by appendRow or insertRow brings it up to 1.
    slot->setAlpha(0);
    return slot;
}

void StoreWindowMediator::appendRow(int row) {
    // The negative test comes before the cast, which would turn -1 into a huge index.
    platform::controls::ScrollContainer* scroll = scroller();
    // A row past either end of the list has nothing to draw.
    if (!scroll || row < 0 || static_cast<size_t>(row) * PER_ROW >= _list.size()) return;
    const size_t first = static_cast<size_t>(row) * PER_ROW;
    // The end is capped by the list: with 7 items, row 1 draws items 5 and 6 only.
    for (size_t i = first; i < std::min(first + PER_ROW, _list.size()); ++i) {
        auto slot = makeSlot(i, row);
        auto fade = std::make_shared<platform::display::Tween>(slot, FADE_SECONDS);
        fade->fadeTo(1);
        _slots.push_back(slot);
        _fades.push_back(fade);
        scroll->addContent(slot);
        if (TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().add(fade);
    }
}

// Like appendRow, but puts the row ahead of the existing slots. drawTopRow removes the old bottom
// row first, so at most two rows are alive.
void StoreWindowMediator::insertRow(int row) {
    platform::controls::ScrollContainer* scroll = scroller();
    if (!scroll || row < 0 || static_cast<size_t>(row) * PER_ROW >= _list.size()) return;
    const size_t first = static_cast<size_t>(row) * PER_ROW;
    const size_t last = std::min(first + PER_ROW, _list.size());
    for (size_t i = first; i < last; ++i) {
        auto slot = makeSlot(i, row);
        auto fade = std::make_shared<platform::display::Tween>(slot, FADE_SECONDS);
        fade->fadeTo(1);
        const auto at = static_cast<std::ptrdiff_t>(i - first);
        _slots.insert(_slots.begin() + at, slot);
        _fades.insert(_fades.begin() + at, fade);
        // The child index equals the slot index, which keeps the content's children in grid order.
        scroll->content().addChildAt(slot, static_cast<int>(at));
        if (TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().add(fade);
    }
}

// Removes the half-open range from..to. Both lists are cut by the same indices, so slot i and fade
// i stay a pair.
void StoreWindowMediator::removeSlots(size_t from, size_t to) {
    if (from >= to) return;
    // Taken out of the lists first: a slot's end may call back into the window.
    std::vector<std::shared_ptr<StoreItemView>> gone(_slots.begin() + static_cast<std::ptrdiff_t>(from),
                                                     _slots.begin() + static_cast<std::ptrdiff_t>(to));
    std::vector<std::shared_ptr<platform::display::Tween>> fades(
        _fades.begin() + static_cast<std::ptrdiff_t>(from), _fades.begin() + static_cast<std::ptrdiff_t>(to));
    _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(from),
                 _slots.begin() + static_cast<std::ptrdiff_t>(to));
    _fades.erase(_fades.begin() + static_cast<std::ptrdiff_t>(from),
                 _fades.begin() + static_cast<std::ptrdiff_t>(to));
    // Fades may still be running, so they leave the juggler before their slots are disposed of.
    for (const auto& fade : fades)
        if (TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().remove(fade.get());
    for (const auto& slot : gone) {
        if (auto* parent = slot->parent()) parent->removeChild(slot.get());
        slot->dispose();
    }
}

void StoreWindowMediator::onScrollStart() {
    audioPlayer()->startPlayEffect(SCROLL_SOUND);
    startSpinner();
}

void StoreWindowMediator::onScrollEnd() {
    // Stopped before the checks below, so the spinner ends even when no row can be drawn.
    stopSpinner();
    platform::controls::ScrollContainer* scroll = scroller();
    if (!scroll || _viewHeight <= 0) return;
    // Divides the position by the row height and drops the fraction: position 464 in a view 464
    // high gives top row 2.
    drawTopRow(static_cast<int>(scroll->verticalScrollPosition() * ROWS_IN_VIEW / _viewHeight));
}

void StoreWindowMediator::startSpinner() {
    // A spinner already running is kept, so repeated scroll starts do not add a second tween.
    if (!_loadCircle || _spin || !TweenAnimationUtils::hasJuggler()) return;
    _loadCircle->setVisible(true);
    // Held weakly, so the tween's callback does not keep the circle alive.
    const std::weak_ptr<DisplayObject> circle = _loadCircle;
    _spin = std::make_shared<platform::display::Tween>(SPIN_SECONDS);
    _spin->setRepeatCount(0);
    _spin->setOnUpdate([circle] {
        if (const auto alive = circle.lock()) alive->setRotation(alive->rotation() + SPIN_STEP);
    });
    TweenAnimationUtils::juggler().add(_spin);
}

// Can be called when nothing is spinning; it then just hides the circle.
void StoreWindowMediator::stopSpinner() {
    if (_spin && TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().remove(_spin.get());
    _spin.reset();
    if (_loadCircle) _loadCircle->setVisible(false);
}

void StoreWindowMediator::switchMode(const char* mode) {
    audioPlayer()->startPlaySound(TAB_SOUND);
    _mode = mode;
    // The view is told of the mode too, so both hold the same one before the redraw.
    _view->changeStore(mode);
    refresh(false);
}

void StoreWindowMediator::btn_inventory_onClick(UIButton*) {
    switchMode(StoreWindowView::INVENTORY);
}

void StoreWindowMediator::btn_shop_onClick(UIButton*) {
    switchMode(StoreWindowView::SHOP);
}

void StoreWindowMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // The close callback captures weak pointers and not this, so it does not depend on the
    // mediator still being alive when it runs.
    const std::weak_ptr<WindowsList> windows = windowsList();
    const std::weak_ptr<NtfTutorialStepRequest> step = _ntfTutorialStepRequest;
    closeWindow(std::nullopt, [windows, step] {
        const auto list = windows.lock();
        const auto request = step.lock();
        // The tutorial step is requested only when no other window is left on top.
        if (list && request && !list->topWindow()) request->dispatch();
    });
}

// Ends the guard and drops the connections before removing the slots, so that disposing of them
// does not set off a refresh. The base class goes last, after the injector has been used.
void StoreWindowMediator::destroy() {
    _life.end();
    _scrollStart = {};
    _scrollEnd = {};
    _tabs.clear();
    _bought.reset();
    _ready.reset();
    stopSpinner();
    removeSlots(0, _slots.size());
    if (_indicator) _indicator->destroy();
    _indicator.reset();
    // Another owner may have replaced the mapping since, so it is removed only if it still holds
    // this window's set.
    if (_powerUps && injector()->hasMapping<PowerUPs>() && injector()->getInstance<PowerUPs>() == _powerUps)
        injector()->unmap<PowerUPs>();
    _powerUps.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
