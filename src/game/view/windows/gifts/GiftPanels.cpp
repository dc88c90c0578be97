/*
 * Builds and runs the scrolling lists of the gifts window. The base class does layout, paging,
 * search and teardown, while the four panels supply their settings, the entries and a view for an
 * entry. Only the rows of the current page exist as display objects, although the content height
 * counts the whole list. When scrolling rests, the position becomes a row number and drawFrom
 * replaces the rows; a search result replaces _entries and starts again from row 0. The methods
 * share _entries, _rows and _page, the number of the top row, and clear undoes what create set up.
 */
#include "game/view/windows/gifts/GiftPanels.h"

#include <algorithm>
#include <cmath>

#include "game/EmbededFonts.h"
#include "game/asset/common/AssetValues.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/common/inventory/InventoryAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/settings/FriendGlobalAsset.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/collections/Collection.h"
#include "game/model/collections/Collections.h"
#include "game/model/gifts/Gift.h"
#include "game/model/gifts/GiftsController.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/social/FriendsController.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/utils/ScrollIndicatorController.h"
#include "game/view/utils/SearchController.h"
#include "game/view/windows/gifts/GiftRowViews.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ScrollEvents.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/Injector.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// A null parent, a missing child and a child of another type all give null, so lookups can be
// chained without checks between them.
DisplayObjectContainer* containerOf(const DisplayObjectContainer* parent, const std::string& name) {
    return parent ? dynamic_cast<DisplayObjectContainer*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

BaseGiftPanelImpl::BaseGiftPanelImpl(Settings settings) : _settings(std::move(settings)) {}

BaseGiftPanelImpl::~BaseGiftPanelImpl() {
    // Each step of clear checks that its object is still there, so a panel cleared earlier can be
    // destroyed without a second teardown.
    clear();
}

// A started row counts as a full one: 11 entries at 5 a row make 3 rows, and with 2 rows in a
// visible height of 500 the content is 750 high. An empty list gives 0. The lower limits of 1
// prevent a division by zero.
float BaseGiftPanelImpl::contentHeight(size_t entries, int perRow, int rowsPerPage, float visibleHeight) {
    const size_t per = static_cast<size_t>(std::max(1, perRow));
    const size_t rowCount = (entries + per - 1) / per;
    const auto rows = static_cast<float>(rowCount);
    return rows * visibleHeight / static_cast<float>(std::max(1, rowsPerPage));
}

// The result is the number of the top row, not of a full screen: with 2 rows in a height of 500,
// position 250 gives 1 and 500 gives 2. Rounding absorbs small offsets, so 240 also gives 1.
int BaseGiftPanelImpl::restingPage(float position, int rowsPerPage, float visibleHeight) {
    if (visibleHeight <= 0) return 0;
    return static_cast<int>(std::lround(position * static_cast<float>(rowsPerPage) / visibleHeight));
}

// Rounds up in the same way as contentHeight; the two must agree, or the scroller would end before
// or after the last row.
int BaseGiftPanelImpl::rowCount() const {
    const size_t per = static_cast<size_t>(std::max(1, _settings.perRow));
    return static_cast<int>((_entries.size() + per - 1) / per);
}

void BaseGiftPanelImpl::create(DisplayObjectContainer& window, platform::mvc::Injector& injector,
                               SearchController* search) {
    // _area is a raw pointer into the window, so clear has to run while the window's display tree
    // still exists.
    _area = containerOf(&window, _settings.listArea);
    auto* list = containerOf(_area, "list");
    if (const auto* bounds = list ? dynamic_cast<UIShape*>(list->getChildByName("bounds")) : nullptr)
        _visible = bounds->rectangle();
    _scroller = std::make_shared<platform::controls::ScrollContainer>(TweenAnimationUtils::juggler());
    _scroller->setSize(_visible.width, _visible.height);
    _scroller->setPosition(_visible.x, _visible.y);
    _scroller->setSnapToPages(true);
    // Scrolling snaps to single rows rather than full screens: a height of 500 with 2 rows snaps
    // every 250. This is what lets restingPage turn a resting position into a row number.
    _scroller->setPageHeight(_visible.height / static_cast<float>(std::max(1, _settings.rowsPerPage)));
    if (list) list->addChild(_scroller);

    // The entries must exist before the search, the arrows, the content height and the first rows,
    // which are all derived from them.
    _entries = buildEntries(injector);
    if (search) {
        // The search gets its own copy of the full list. _entries is later overwritten with the
        // results, and a new query must still run over everything.
        search->setArrayToSearch(std::make_shared<const Entries>(_entries));
        _searched = search->propertyChangedSignal().add([this](const std::any& value) {
            // The pointer form of any_cast gives null for a value of another type, so such a
            // signal is ignored instead of throwing.
            if (const auto* found = std::any_cast<SearchController::Entries>(&value))
                showSearchResult(*found);
        });
    }
    // The arrows appear from this count upwards: with a setting of 4, three entries hide them and
    // four show them.
    const bool arrows = _entries.size() >= _settings.arrowsBelow;
    for (const char* name : {"btn_scroll_up", "btn_scroll_down"})
        if (auto* button = _area ? _area->getChildByName(name) : nullptr) button->setVisible(arrows);
    setContentHeight();
    _page = 0;
    drawFrom(0);
    // drawFrom stores a row even when no view could be made for it, so no rows at this point means
    // that there are no entries.
    if (_rows.empty()) showNoItems();

    if (auto* dots = containerOf(_area, "scroll"))
        _indicator = std::make_shared<ScrollIndicatorController>(
            std::static_pointer_cast<DisplayObjectContainer>(dots->sharedSelf()), _scroller, _visible);
    if (_indicator) _indicator->updateScrollCursorPosition(true);
    _rested = _scroller->addScopedEventListener(platform::controls::ScrollEvent::SCROLL_COMPLETE,
                                                [this](platform::display::Event&) { scrollRested(); });
    // A missing arrow yields an empty listener, and the panel works without it. A present one
    // reacts when a touch on it ends, not when it begins.
    const auto listen = [this](const char* name, int pages) {
        auto* button = _area ? _area->getChildByName(name) : nullptr;
        if (!button) return platform::display::ScopedEventListener{};
        return button->addScopedEventListener(
            platform::display::TouchEvent::TOUCH, [this, button, pages](platform::display::Event& event) {
                if (static_cast<platform::display::TouchEvent&>(event).getTouch(
                        button, platform::display::TouchPhase::Ended))
                    scrollBy(pages);
            });
    };
    _upTouch = listen("btn_scroll_up", -1);
    _downTouch = listen("btn_scroll_down", 1);
    if (_area) _area->setVisible(true);
}

// The connections go first, so that no search result, scroll event or touch can reach the panel
// while its parts are being taken down. The indicator is destroyed before the scroller it was
// built on.
void BaseGiftPanelImpl::clear() {
    _searched.reset();
    _rested = {};
    _upTouch = {};
    _downTouch = {};
    removeAll();
    if (_noItems) {
        if (auto* parent = _noItems->parent()) parent->removeChild(_noItems.get());
        _noItems.reset();
    }
    if (_indicator) _indicator->destroy();
    _indicator.reset();
    if (_scroller) {
        if (auto* parent = _scroller->parent()) parent->removeChild(_scroller.get());
        _scroller->dispose();
    }
    _scroller.reset();
    if (_area) _area->setVisible(false);
    _area = nullptr;
}

void BaseGiftPanelImpl::setContentHeight() {
    if (_scroller)
        _scroller->setContentSize(_visible.width, contentHeight(_entries.size(), _settings.perRow,
                                                                _settings.rowsPerPage, _visible.height));
}

// Row n starts at entry n * perRow, and the last row may be short: with 5 a row and 11 entries,
// row 2 starts at entry 10 and holds one view. A negative number or a missing scroller gives an
// empty row.
BaseGiftPanelImpl::Row BaseGiftPanelImpl::makeRow(int number, float y) {
    Row row;
    if (!_scroller || number < 0) return row;
    const size_t per = static_cast<size_t>(std::max(1, _settings.perRow));
    const size_t first = static_cast<size_t>(number) * per;
    for (size_t j = 0; j < per && first + j < _entries.size(); ++j) {
        auto entry = createRow(_entries[first + j]);
        // The column comes from j, so an entry without a view leaves a gap and the others keep
        // their places.
        if (!entry) continue;
        // A single column is centred by its scaled width. Several columns are packed from the
        // left: at width 264 and scale 0.9, column 3 starts at 712.8.
        const float x = per == 1 ? (_visible.width - _settings.entryWidth * _settings.scale) / 2
                                 : _settings.entryWidth * static_cast<float>(j) * _settings.scale;
        entry->setScale(_settings.scale);
        entry->setPosition(x, y);
        entry->setAlpha(0);
        _scroller->addContent(entry);
        if (TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::fade(entry, 1, FADE_SECONDS, "linear");
        row.push_back(std::move(entry));
    }
    return row;
}

void BaseGiftPanelImpl::removeRow(const DrawnRow& row) {
    // A view is detached from whatever parent holds it before it is disposed, so no disposed
    // object stays in the display tree.
    for (const auto& entry : row.entries) {
        if (auto* parent = entry->parent()) parent->removeChild(entry.get());
        entry->dispose();
    }
}

void BaseGiftPanelImpl::removeAll() {
    for (const auto& row : _rows) removeRow(row);
    _rows.clear();
}

// Makes row p the top row. It compares p with _page to find the direction of the move, so _page
// must still hold the old top row when the list has been scrolled.
void BaseGiftPanelImpl::drawFrom(int p) {
    const int rows = rowCount();
    const bool twoRows = _settings.rowsPerPage == 2 && _rows.size() == 2;
    // One row down keeps the lower row: from rows 3 and 4, p = 4 drops row 3 and draws row 5. Past
    // the last row nothing is added, which leaves a single row and sends the next call to the full
    // redraw.
    if (twoRows && p == _page + 1) {
        removeRow(_rows.front());
        _rows.pop_front();
        const int next = p + 1;
        if (next < rows)
            _rows.push_back({next, makeRow(next, _settings.entryHeight * static_cast<float>(next))});
        return;
    }
    // One row up is the mirror case: from rows 3 and 4, p = 2 drops row 4 and puts row 2 in front,
    // keeping the deque in row order.
    if (twoRows && p == _page - 1 && p >= 0) {
        removeRow(_rows.back());
        _rows.pop_back();
        _rows.push_front({p, makeRow(p, _settings.entryHeight * static_cast<float>(p))});
        return;
    }
    removeAll();
    // A full redraw places rows from the current scroll position, while the single steps above use
    // the row number times entryHeight. Both agree when the scroller rests on a row boundary: at
    // height 250, row 3 lies at 750 either way.
    const float top = _scroller ? _scroller->verticalScrollPosition() : 0;
    for (int offset = 0; offset < _settings.rowsPerPage; ++offset) {
        const int number = p + offset;
        if (number < 0 || number >= rows) continue;
        _rows.push_back({number, makeRow(number, top + _settings.entryHeight * static_cast<float>(offset))});
    }
}

void BaseGiftPanelImpl::scrollRested() {
    if (!_scroller) return;
    _scroller->stopScrolling();
    const int p = restingPage(_scroller->verticalScrollPosition(), _settings.rowsPerPage, _visible.height);
    if (p == _page) return;
    // The rows are drawn before _page changes, because drawFrom needs the old value to see a step
    // of one row.
    drawFrom(p);
    _page = p;
    if (_indicator) _indicator->updateScrollCursorPosition();
}

void BaseGiftPanelImpl::scrollBy(int pages) {
    if (!_scroller) return;
    // A step is a full visible height, cut at the ends: from 600 with a height of 500 and a
    // maximum of 750, the target is 750, not 1100. The inner max keeps the upper limit from
    // falling below 0, which std::clamp does not allow.
    const float target =
        std::clamp(_scroller->verticalScrollPosition() + static_cast<float>(pages) * _visible.height, 0.f,
                   std::max(0.f, _scroller->maxVerticalScrollPosition()));
    _scroller->scrollToPosition(_scroller->horizontalScrollPosition(), target, SCROLL_SECONDS);
}

void BaseGiftPanelImpl::showSearchResult(const std::vector<std::shared_ptr<ISearchable>>& found) {
    _entries = found;
    setContentHeight();
    if (_scroller) {
        _scroller->stopScrolling();
        // The position has to be back at 0 before drawFrom runs, since a full redraw places its
        // rows relative to it.
        _scroller->setVerticalScrollPosition(0);
    }
    // A new list: every row is drawn anew.
    removeAll();
    _page = 0;
    drawFrom(0);
    if (_indicator) _indicator->updateScrollCursorPosition(true);
}

void BaseGiftPanelImpl::showNoItems() {
    if (!_area) return;
    platform::display::TextFormat format;
    format.font = EmbededFonts::BebasNeueRegular.fontName();
    format.size = NO_ITEMS_SIZE;
    format.bold = true;
    format.color = 0xFFFFFF;
    // The text key contains the panel's name, for example "window_gifts/my_gifts_panel/text", so
    // each panel needs its own localized entry.
    _noItems = std::make_shared<platform::display::TextField>(
        NO_ITEMS_WIDTH, NO_ITEMS_HEIGHT, AssetValues::localized("window_gifts/" + _settings.name + "/text"),
        format);
    _noItems->setWordWrap(true);
    _noItems->setPosition(_visible.x + (_visible.width - NO_ITEMS_WIDTH) / 2,
                          _visible.y + (_visible.height - NO_ITEMS_HEIGHT) / 2);
    // The text hangs on the area and not in the scroller, which is why clear removes it
    // separately.
    _area->addChild(_noItems);
}

// ---- the four panels ----

SendsGiftPanelImpl::SendsGiftPanelImpl()
    : BaseGiftPanelImpl({"sends_gift_panel", "friends_panel", 5, 2, 264, 250, 0.9f, 11}) {}

std::vector<std::shared_ptr<InventoryItemAsset>> SendsGiftPanelImpl::sendable(
    const std::vector<std::shared_ptr<InventoryItemAsset>>& category, int32_t level) {
    std::vector<std::shared_ptr<InventoryItemAsset>> out;
    for (const auto& item : category) {
        if (!item) continue;
        // The first item with currency "none" ends the list, so the order of the category matters:
        // whatever follows is left out, even if it could be sent.
        if (item->currency() == "none") break;
        // These items are merely skipped. The level limit is inclusive: at level 5 an item
        // unlocked at 5 is kept and one unlocked at 6 is not.
        if (dynamic_cast<const ChestItemAsset*>(item.get()) || item->locked() || item->unlockLevel() > level)
            continue;
        out.push_back(item);
    }
    return out;
}

BaseGiftPanelImpl::Entries SendsGiftPanelImpl::buildEntries(platform::mvc::Injector& injector) {
    const auto common = injector.getInstance<CommonAssets>();
    const auto inventory = common ? common->inventoryAsset() : nullptr;
    const auto categories = inventory ? inventory->inventoryCategoryList() : nullptr;
    const auto category = categories ? categories->getCategory(CATEGORY) : nullptr;
    // A missing link anywhere in the chain above ends here as an empty list, for which create
    // shows the text instead of rows.
    if (!category) return {};
    Entries entries;
    for (auto& item : sendable(category->items(), injector.getInstance<UserLevel>()->level()))
        entries.push_back(std::move(item));
    return entries;
}

std::shared_ptr<DisplayObject> SendsGiftPanelImpl::createRow(const std::shared_ptr<ISearchable>& entry) {
    auto item = std::dynamic_pointer_cast<InventoryItemAsset>(entry);
    // An entry of another type becomes null, which makeRow skips; the other panels' createRow
    // methods rely on the same rule.
    return item ? std::make_shared<GiftItemActivatorView>(std::move(item)) : nullptr;
}

GiftPanelEntry::GiftPanelEntry(std::shared_ptr<Gift> gift_, std::string senderName_)
    : gift(std::move(gift_)), senderName(std::move(senderName_)) {}

// One gift a row and three rows a page, so the arrows start at 4, the first count that does not
// fit.
MyGiftsPanelImpl::MyGiftsPanelImpl()
    : BaseGiftPanelImpl({"my_gifts_panel", "my_gifts_panel", 1, 3, 1194, 137.75f, 0.95f, 4}) {}

BaseGiftPanelImpl::Entries MyGiftsPanelImpl::buildEntries(platform::mvc::Injector& injector) {
    const auto gifts = injector.getInstance<GiftsController>();
    const auto friends = injector.getInstance<FriendsController>();
    Entries entries;
    for (const auto& gift : gifts->getGifts()) {
        const auto sender = friends->getFriendAsset(gift->senderId());
        // A gift whose sender is not among the known friends is still listed, with an empty sender
        // name.
        entries.push_back(std::make_shared<GiftPanelEntry>(gift, sender ? sender->displayName() : ""));
    }
    return entries;
}

std::shared_ptr<DisplayObject> MyGiftsPanelImpl::createRow(const std::shared_ptr<ISearchable>& entry) {
    const auto gift = std::dynamic_pointer_cast<GiftPanelEntry>(entry);
    return gift ? std::make_shared<GiftItemMyGiftView>(gift->gift) : nullptr;
}

FriendsWishesPanelImpl::FriendsWishesPanelImpl()
    : BaseGiftPanelImpl({"friends_wishes_panel", "friends_panel", 1, 3, 1194, 155, 1, 4}) {}

BaseGiftPanelImpl::Entries FriendsWishesPanelImpl::buildEntries(platform::mvc::Injector& injector) {
    Entries entries;
    // The friend records serve as entries themselves, without a wrapper, and createRow casts them
    // back.
    for (const auto& friendAsset : injector.getInstance<FriendsController>()->friendsGlobalAssets())
        entries.push_back(friendAsset);
    return entries;
}

std::shared_ptr<DisplayObject> FriendsWishesPanelImpl::createRow(const std::shared_ptr<ISearchable>& entry) {
    auto friendAsset = std::dynamic_pointer_cast<FriendGlobalAsset>(entry);
    return friendAsset ? std::make_shared<GiftItemFriendWishesView>(std::move(friendAsset)) : nullptr;
}

CollectionPanelImpl::CollectionPanelImpl()
    : BaseGiftPanelImpl({"collection_panel", "friends_panel", 1, 2, 1118, 250, 0.88f, 3}) {}

BaseGiftPanelImpl::Entries CollectionPanelImpl::buildEntries(platform::mvc::Injector& injector) {
    Entries entries;
    for (const auto& collection : injector.getInstance<Collections>()->collections()) {
        const auto& asset = collection->collectionAsset();
        // The entries are the collections' assets, not the Collection objects, and createRow
        // depends on that type. Collections without an asset or of a type other than "other" are
        // left out.
        if (asset && asset->collectionType() == "other") entries.push_back(asset);
    }
    return entries;
}

std::shared_ptr<DisplayObject> CollectionPanelImpl::createRow(const std::shared_ptr<ISearchable>& entry) {
    auto collection = std::dynamic_pointer_cast<CollectionAsset>(entry);
    return collection ? std::make_shared<GiftItemCollectionView>(std::move(collection)) : nullptr;
}

}  // namespace game
