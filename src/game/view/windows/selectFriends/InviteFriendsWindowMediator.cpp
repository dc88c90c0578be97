/*
 * Lets the player pick friends and sends each of them the window's item as a gift. Slots are what
 * is on display and are rebuilt by every search, while _marks holds the choice by friend id and
 * also covers friends the search has hidden. A slot's signal updates _marks through onMarked(),
 * and showControls() then derives the counter, the check-all faces and the send button from it.
 * Sending reads _marks, not the slots.
 */
#include "game/view/windows/selectFriends/InviteFriendsWindowMediator.h"

#include <algorithm>
#include <cmath>

#include "game/asset/common/AssetValues.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/settings/FriendGlobalAsset.h"
#include "game/asset/uiElements/ISearchable.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/gifts/GiftTypes.h"
#include "game/model/gifts/GiftsController.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/social/FriendsController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/controlMenu/tasksMenu/TaskPictures.h"
#include "game/view/utils/ScrollIndicatorController.h"
#include "game/view/utils/SearchController.h"
#include "game/view/windows/selectFriends/InviteFriendsSlotView.h"
#include "game/view/windows/selectFriends/InviteFriendsWindowView.h"
#include "platform/controls/ControlsInput.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// Gives null for a missing parent, a missing child or a child of another type, so lookups can be
// nested and checked once at the end.
template <class T>
T* childOf(const DisplayObjectContainer* parent, const std::string& name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

void alignLeft(const DisplayObjectContainer* panel, const char* name) {
    if (auto* text = childOf<UITextField>(panel, name)) text->setAlign("left", "center");
}

}  // namespace

// Rounds up, so a last row that is only partly filled gets its full height. If COLUMNS were 3, 7
// friends would give (7 + 2) / 3 = 3 rows and 3 * 175 = 525; no friends give 0.
float InviteFriendsWindowMediator::contentHeight(size_t friends) {
    const size_t rows = (friends + COLUMNS - 1) / COLUMNS;
    return static_cast<float>(rows) * InviteFriendsSlotView::REAL_ITEM_HEIGHT;
}

void InviteFriendsWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _friends, _gifts, _items);
    // Optional: where no input is mapped, completed() makes one from the view's stage, and without
    // a stage there is no search.
    if (in.hasMapping<platform::controls::ControlsInput>())
        _input = in.getInstance<platform::controls::ControlsInput>();
}

void InviteFriendsWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_accept_all_onClick", &InviteFriendsWindowMediator::btn_accept_all_onClick);
    table.binding("btn_close_onClick", &InviteFriendsWindowMediator::btn_close_onClick);
}

void InviteFriendsWindowMediator::completed() {
    BaseWindowMediator::completed();
    const auto& clip = controlClip();
    if (!clip) return;
    // The counter as it stands at the opening.
    const auto* sendPanel = childOf<DisplayObjectContainer>(clip.get(), "send_panel");
    if (auto* count = childOf<UITextField>(sendPanel, "count_txt"))
        count->setText(std::to_string(_gifts->freeSendsCount()) + "/" +
                       std::to_string(GiftsController::FREE_GIFTS_COUNT));
    alignLeft(sendPanel, "sent_txt");

    const auto* itemPanel = childOf<DisplayObjectContainer>(clip.get(), "item_panel");
    const auto item = _items->getItemAsset(_view->itemId());
    if (auto* image = childOf<UIImage>(itemPanel, "gift_image")) {
        const std::string source = item ? item->imgSource() : "";
        // An item's address is used only if it passes the plain check; otherwise the placeholder
        // picture stands in.
        image->setImageSrc(TaskPictures::plainAddress(source) ? source : TaskPictures::PLACEHOLDER);
    }
    if (auto* name = childOf<UITextField>(itemPanel, "item_name"))
        name->setText(item ? item->displayName() : "");

    auto* friendsPanel = childOf<DisplayObjectContainer>(clip.get(), "friends_panel");
    auto* area = childOf<DisplayObjectContainer>(friendsPanel, "list");
    platform::display::Rect rect;
    if (const auto* bounds = childOf<UIShape>(area, "bounds")) rect = bounds->rectangle();
    _list = std::make_shared<platform::controls::ScrollContainer>(TweenAnimationUtils::juggler());
    _list->setSize(rect.width, rect.height);
    _list->setPosition(rect.x, rect.y);
    // The list exists even if the clip has no place for it, so the slot code below can use it
    // without a check.
    if (area) area->addChild(_list);
    if (auto* dots = childOf<DisplayObjectContainer>(friendsPanel, "scroll"))
        _indicator = std::make_shared<ScrollIndicatorController>(
            std::static_pointer_cast<DisplayObjectContainer>(dots->sharedSelf()), _list, rect);

    if (auto* panel = childOf<DisplayObjectContainer>(clip.get(), "search_panel")) {
        if (!_input && _view->stage())
            _input = std::make_shared<platform::controls::ControlsInput>(*_view->stage());
        if (_input) {
            _search = std::make_shared<SearchController>(
                std::static_pointer_cast<DisplayObjectContainer>(panel->sharedSelf()), *_input);
            // The search gets its own list of entries, filled with all friends, so each query
            // looks through everyone and not just the last result.
            auto searched = std::make_shared<SearchController::Entries>();
            for (const auto& friendAsset : _friends->friendsGlobalAssets()) searched->push_back(friendAsset);
            _search->setArrayToSearch(searched);
            // Subscribed after the array is set, so a signal raised by setting it cannot rebuild
            // slots that are not there yet. Values of another type than a list of entries are
            // ignored.
            _searched = _search->propertyChangedSignal().add([this](const std::any& value) {
                if (const auto* found = std::any_cast<SearchController::Entries>(&value)) onSearch(*found);
            });
        }
    }

    for (const auto& friendAsset : _friends->friendsGlobalAssets()) {
        // Every friend gets an entry, marked or not, because the check-all state compares the
        // marked count with the size of this map.
        _marks[friendAsset->id()] = false;
        addSlot(friendAsset);
    }
    // The height depends on the number of slots, so it is set after they are added, and the
    // indicator is refreshed after that.
    _list->setContentSize(rect.width, contentHeight(_slots.size()));
    if (_indicator) _indicator->updateScrollCursorPosition(true);

    const auto* checked = childOf<DisplayObjectContainer>(clip.get(), "checked_panel");
    if (auto* count = childOf<UITextField>(checked, "count_txt")) count->setText("0");
    alignLeft(checked, "sent_txt");
    alignLeft(clip.get(), "check_all_txt");
    if (auto* all = childOf<DisplayObjectContainer>(clip.get(), "check_all")) {
        if (auto* on = all->getChildByName("check_on")) on->setVisible(false);
        _checkAllTouch = all->addScopedEventListener(
            platform::display::TouchEvent::TOUCH, [this, all](platform::display::Event& e) {
                if (static_cast<platform::display::TouchEvent&>(e).getTouch(
                        all, platform::display::TouchPhase::Ended))
                    markShown();
            });
    }
    // Nothing is marked at the opening, so there is nobody to send to.
    if (auto* send = childOf<UIButton>(clip.get(), "btn_accept_all")) send->setDisableState(true);
    showWindow();
}

// Places the slot by the number of slots before it, so it must be read before the new one is
// pushed. With 3 columns, index 4 would fall in column 4 % 3 = 1 and row 4 / 3 = 1, at x = 336
// (420 * 0.8) and y = 175.
void InviteFriendsWindowMediator::addSlot(const std::shared_ptr<FriendGlobalAsset>& friendAsset) {
    auto slot = std::make_shared<InviteFriendsSlotView>(friendAsset);
    const size_t index = _slots.size();
    const size_t row = index / COLUMNS;
    slot->setPosition(static_cast<float>(index % COLUMNS) * slot->width(),
                      static_cast<float>(row) * InviteFriendsSlotView::REAL_ITEM_HEIGHT);
    _slotMarks.push_back(slot->markedSignal().add(
        [this](const std::string& friendId, bool marked) { onMarked(friendId, marked); }));
    _slots.push_back(slot);
    _list->addContent(slot);
}

// Drops the signal connections first, so that no slot reports a mark while it is taken down.
// _marks is not touched: the choice outlives the slots.
void InviteFriendsWindowMediator::removeSlots() {
    _slotMarks.clear();
    for (const auto& slot : _slots) {
        if (auto* parent = slot->parent()) parent->removeChild(slot.get());
        slot->dispose();
    }
    _slots.clear();
}

// Counts over all friends, including those the search has hidden.
int InviteFriendsWindowMediator::markedCount() const {
    return static_cast<int>(
        std::count_if(_marks.begin(), _marks.end(), [](const auto& mark) { return mark.second; }));
}

bool InviteFriendsWindowMediator::isMarked(const std::string& friendId) const {
    // Looked up with find, as operator[] would add an entry for an unknown id and upset the
    // check-all comparison.
    const auto found = _marks.find(friendId);
    return found != _marks.end() && found->second;
}

void InviteFriendsWindowMediator::onMarked(const std::string& friendId, bool marked) {
    _marks[friendId] = marked;
    showControls();
}

// Works everything out from _marks, so it can be called after any change and in any order.
void InviteFriendsWindowMediator::showControls() {
    const auto& clip = controlClip();
    if (!clip) return;
    const int count = markedCount();
    if (auto* text =
            childOf<UITextField>(childOf<DisplayObjectContainer>(clip.get(), "checked_panel"), "count_txt"))
        text->setText(std::to_string(count));
    // All means every friend, not every slot on display: with 5 friends and 2 found and marked, 2
    // is not 5 and the off face stays. An empty map never counts as all marked.
    const bool all = !_marks.empty() && count == static_cast<int>(_marks.size());
    if (auto* checkAll = childOf<DisplayObjectContainer>(clip.get(), "check_all")) {
        if (auto* on = checkAll->getChildByName("check_on")) on->setVisible(all);
        if (auto* off = checkAll->getChildByName("check_off")) off->setVisible(!all);
    }
    if (auto* send = childOf<UIButton>(clip.get(), "btn_accept_all")) send->setDisableState(count == 0);
}

// Marks or unmarks the slots on display only; friends hidden by a search keep their marks.
void InviteFriendsWindowMediator::markShown() {
    const auto* checkAll = childOf<DisplayObjectContainer>(controlClip().get(), "check_all");
    const auto* on = checkAll ? checkAll->getChildByName("check_on") : nullptr;
    // Decided once before the loop, because each setMarked() runs showControls(), which may switch
    // the very face this is read from.
    const bool mark = !(on && on->visible());
    // A copy: a listener may change the list.
    const auto shown = _slots;
    for (const auto& slot : shown) slot->setMarked(mark);
}

// Replaces the slots with those of the friends found, in the order of the result.
void InviteFriendsWindowMediator::onSearch(const std::vector<std::shared_ptr<ISearchable>>& found) {
    removeSlots();
    // Back to the top, since a shorter result could lie wholly above the old scroll position.
    if (_list) _list->setVerticalScrollPosition(0);
    for (const auto& entry : found)
        if (auto friendAsset = std::dynamic_pointer_cast<FriendGlobalAsset>(entry)) {
            // New slots start unmarked, so the marks of the found friends are cleared to match.
            // Friends not found keep theirs, and they still count and still get the gift.
            _marks[friendAsset->id()] = false;
            addSlot(friendAsset);
        }
    if (_list) _list->setContentSize(_list->viewPortWidth(), contentHeight(_slots.size()));
    if (_indicator) _indicator->updateScrollCursorPosition(true);
    showControls();
}

void InviteFriendsWindowMediator::btn_accept_all_onClick(UIButton* button) {
    // The _sent flag stops a second press from sending the gifts again before the window is gone.
    if ((button && button->disableState()) || _sent || markedCount() == 0) return;
    _sent = true;
    // Counted at the press: answers come later and judge each send free or paid.
    int32_t budget = _gifts->sendBudget(_items->getItemCount(_view->itemId()));
    // Goes through the friend list, so its order decides who gets a gift when the budget is short:
    // with a budget of 3 and 5 marked, the first 3 marked in that list are served and the others
    // get nothing.
    for (const auto& friendAsset : _friends->friendsGlobalAssets()) {
        if (budget <= 0) break;
        if (!isMarked(friendAsset->id())) continue;
        _gifts->sendGift(friendAsset->id(), GiftTypes::GIFT, _view->itemId());
        --budget;
    }
    closeWindow();
}

void InviteFriendsWindowMediator::btn_close_onClick(UIButton*) {
    closeWindow(std::string(CLICK_SOUND));
}

void InviteFriendsWindowMediator::destroy() {
    _checkAllTouch = {};
    // The search result connection goes before the slots do, so a late result cannot build new
    // ones during the teardown.
    _searched.reset();
    removeSlots();
    // The indicator was made with the list and is taken down before it.
    if (_indicator) _indicator->destroy();
    _indicator.reset();
    if (_search) _search->destroy();
    _search.reset();
    // The list is missing if completed() returned early for want of a clip.
    if (_list) {
        if (auto* parent = _list->parent()) parent->removeChild(_list.get());
        _list->dispose();
    }
    _list.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
