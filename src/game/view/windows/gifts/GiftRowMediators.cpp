/*
 * Fills the clips of the gifts window's rows and slots from the records their views carry, and
 * answers their button presses. In each mediator inject() gets the view and, where needed, the
 * controllers, declareBindings() ties button handlers to their names, and completed() fills the
 * clip, doing nothing more when there is none. The wishes and collection rows build a slot view
 * per entry in completed() and take them down in destroy(). Clip children are looked up by name
 * and an absent one is skipped, so a clip may lack some. The send handlers read the inventory
 * again at the press.
 */
#include "game/view/windows/gifts/GiftRowMediators.h"

#include <algorithm>
#include <optional>

#include "game/asset/common/AssetValues.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/settings/FriendGlobalAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/gifts/Gift.h"
#include "game/model/gifts/GiftTypes.h"
#include "game/model/gifts/GiftsController.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/social/FriendsController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfInventoryItemAssetRemoved.h"
#include "game/view/controlMenu/tasksMenu/TaskPictures.h"
#include "game/view/windows/gifts/FriendFace.h"
#include "game/view/windows/gifts/GiftRowViews.h"
#include "game/view/windows/selectFriends/InviteFriendsWindowView.h"
#include "game/view/windows/standart/FindItemWindowView.h"
#include "platform/core/Value.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// Gives null for a null parent, and also for a child of that name but of another type, so callers
// need one check for all three cases.
template <class T>
T* childOf(const DisplayObjectContainer* parent, const std::string& name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

void setVisible(DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}

// A source that TaskPictures::plainAddress() turns down is replaced by the placeholder, so callers
// may pass the empty string for an item they could not find.
void showPicture(UIImage* image, const std::string& source) {
    if (image) image->setImageSrc(TaskPictures::plainAddress(source) ? source : TaskPictures::PLACEHOLDER);
}

// An unknown item gives an empty name, which blanks the text field instead of leaving the clip's
// own text in it.
std::string itemName(const std::shared_ptr<InventoryItemAsset>& item) {
    return item ? item->displayName() : "";
}

}  // namespace

// ---- activator slot ----

void GiftItemActivatorMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _items, _gifts, _windows, _added, _removed);
}

void GiftItemActivatorMediator::declareBindings(BindingDeclarations& table) const {
    // Whatever the base declares stays in the table only through this call; the rows with buttons
    // extend it the same way.
    UIControlMediator::declareBindings(table);
    table.binding("btn_open_onClick", &GiftItemActivatorMediator::btn_open_onClick);
}

void GiftItemActivatorMediator::completed() {
    UIControlMediator::completed();
    const auto& clip = controlClip();
    const auto& item = _view->item();
    if (!clip || !item) return;
    // An item without a picture address leaves the clip's image untouched; the other rows hand the
    // empty address on to showPicture().
    if (!item->imgSource().empty()) showPicture(childOf<UIImage>(clip.get(), "image"), item->imgSource());
    if (auto* name = childOf<UITextField>(clip.get(), "name_txt")) name->setText(itemName(item));
    updateFace();
    // The handlers ignore which item changed: updateFace() reads this row's own count anew, so a
    // notice about another item changes nothing but costs a redraw. They capture this, so the
    // connections must not outlive the mediator.
    _addedConnection = _added->add([this](const std::shared_ptr<InventoryItemAsset>&, int) { updateFace(); });
    _removedConnection = _removed->add([this](const std::shared_ptr<InventoryItemAsset>&) { updateFace(); });
}

void GiftItemActivatorMediator::destroy() {
    // Both connections go before the base is torn down, so no inventory notice can call
    // updateFace() on a half-destroyed row.
    _addedConnection.reset();
    _removedConnection.reset();
    UIControlMediator::destroy();
}

// Picks the button's face from the current count, so it can be called repeatedly. An item without
// an id can't be counted and leaves the button as it is.
void GiftItemActivatorMediator::updateFace() {
    auto* button = childOf<UIButton>(controlClip().get(), "btn_open");
    const auto& item = _view->item();
    if (!button || !item || !item->id()) return;
    if (_items->getItemCount(*item->id()) > 0 || _gifts->isFreeGiftsAllowed()) {
        button->setCurrencyIcon(std::nullopt);
        button->setLabel(AssetValues::localized("window_gifts/by_for/send"));
        button->setLabelToCenter();
        return;
    }
    // The icon and the text are set before the label is placed, because the placing below looks
    // the icon up by its currency and measures both.
    button->setCurrencyIcon(item->currency());
    button->setLabel(AssetValues::localized("window_gifts/by_for/text") + " " +
                     std::to_string(item->price()));
    // The label starts a quarter into the room the currency icon leaves.
    auto* label = button->getChildByName("_label");
    auto* icon = button->getChildByName("_" + item->currency());
    if (!label || !icon) return;
    const float iconRight = icon->x() + icon->width();
    // Dividing by the scale brings the button's width into the units its children are placed in;
    // the floor of 0.01 avoids a division by zero, and the max keeps the room from going negative.
    // With a width of 200 at scale 1 and an icon from 10 to 50, 150 are free; a label 60 wide then
    // goes to 50 + 37.5 - 15 = 72.5.
    const float free = std::max(0.f, button->width() / std::max(0.01f, button->scaleX()) - iconRight);
    label->setX(iconRight + free / 4 - label->width() / 4);
}

void GiftItemActivatorMediator::btn_open_onClick(UIButton*) {
    const auto& item = _view->item();
    if (!item || !item->id()) return;
    // The exact opposite of the condition for the send label in updateFace(); the two must change
    // together, or the label would promise one window and the press open another.
    if (_items->getItemCount(*item->id()) <= 0 && !_gifts->isFreeGiftsAllowed()) {
        _windows->addWindow(std::make_shared<FindItemWindowView>(item));
        return;
    }
    _windows->addWindow(std::make_shared<InviteFriendsWindowView>(*item->id()));
}

// ---- my-gift row ----

void GiftItemMyGiftMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _items, _friends, _gifts);
}

void GiftItemMyGiftMediator::declareBindings(BindingDeclarations& table) const {
    UIControlMediator::declareBindings(table);
    table.binding("btn_accept_onClick", &GiftItemMyGiftMediator::btn_accept_onClick);
    table.binding("btn_thank_onClick", &GiftItemMyGiftMediator::btn_thank_onClick);
}

void GiftItemMyGiftMediator::show(const char* name, bool visible) const {
    setVisible(childOf<DisplayObject>(controlClip().get(), name), visible);
}

// Sets the state before acceptance: the accept button with the gift panel. btn_accept_onClick()
// swaps them for the like panel and, for some gifts, the thank button.
void GiftItemMyGiftMediator::completed() {
    UIControlMediator::completed();
    const auto& clip = controlClip();
    const auto& gift = _view->gift();
    if (!clip || !gift) return;
    showFriendFace(*clip, _friends->getFriendAsset(gift->senderId()).get());
    // A friend's help names a room, not an item: no name, the unknown item's picture.
    const auto item = _items->getItemAsset(_view->itemId());
    if (auto* name = childOf<UITextField>(clip.get(), "gift_name_txt")) name->setText(itemName(item));
    showPicture(childOf<UIImage>(clip.get(), "gift_image"), item ? item->imgSource() : "");
    show("btn_accept", true);
    show("gift_panel", true);
    show("btn_thank", false);
    show("like_panel", false);
}

void GiftItemMyGiftMediator::btn_accept_onClick(UIButton*) {
    const auto& gift = _view->gift();
    if (!gift) return;
    // Only the type GIFT can be thanked for; any other type ends with the like panel alone, so a
    // thank is not answered with another thank.
    const bool thankable = gift->type() == GiftTypes::GIFT;
    show("btn_thank", thankable);
    show("like_panel", true);
    show("btn_accept", false);
    show("gift_panel", false);
    gift->setCharged(true);
}

void GiftItemMyGiftMediator::btn_thank_onClick(UIButton* button) {
    // The button is disabled and hidden before the thank goes out, so a second press can't send
    // another.
    if (button) {
        button->setDisableState(true);
        button->setVisible(false);
    }
    if (_view->gift()) _gifts->sendThank(_view->gift()->senderId());
}

// ---- friend-wishes row ----

void GiftItemFriendWishesMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _friends);
}

void GiftItemFriendWishesMediator::completed() {
    UIControlMediator::completed();
    const auto& clip = controlClip();
    const auto& friendAsset = _view->friendAsset();
    if (!clip || !friendAsset) return;
    showFriendFace(*clip, friendAsset.get());
    const platform::core::Value wishes = _friends->getFriendData(friendAsset->id()).get("wish");
    // Wish data that is not a list leaves the row with the friend's face and no slots.
    if (!wishes.isList()) return;
    int slot = 0;
    for (const platform::core::Value& wish : wishes.asList()) {
        if (slot >= GiftItemFriendWishesView::SLOTS) break;
        // The number moves on even when the wish is skipped below, so each wish keeps the place of
        // its position: if the second of three has no text id, slot_0 and slot_2 are filled and
        // slot_1 stays empty.
        auto* place = childOf<DisplayObjectContainer>(clip.get(), "slot_" + std::to_string(slot++));
        const platform::core::Value itemId = wish.get("item_id");
        if (!place || !itemId.isText()) continue;
        auto view = std::make_shared<GiftItemFriendWishesSlotView>(itemId.asText(), friendAsset->id());
        // The view is held twice, by its place in the clip and by _slots, which destroy() needs to
        // find it again.
        place->addChild(view);
        _slots.push_back(std::move(view));
    }
}

// Each slot leaves its parent first and is disposed after; _slots still holds it in between, so
// removal can't free it too early. The list is cleared before the base lets go of the row.
void GiftItemFriendWishesMediator::destroy() {
    for (const auto& slot : _slots) {
        if (auto* parent = slot->parent()) parent->removeChild(slot.get());
        slot->dispose();
    }
    _slots.clear();
    UIControlMediator::destroy();
}

// ---- wish slot ----

void GiftItemFriendWishesSlotMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _items, _level, _gifts);
}

void GiftItemFriendWishesSlotMediator::declareBindings(BindingDeclarations& table) const {
    UIControlMediator::declareBindings(table);
    table.binding("slot_btn_onClick", &GiftItemFriendWishesSlotMediator::slot_btn_onClick);
}

void GiftItemFriendWishesSlotMediator::completed() {
    UIControlMediator::completed();
    const auto& clip = controlClip();
    if (!clip) return;
    const auto item = _items->getItemAsset(_view->itemId());
    const int32_t owned = _items->getItemCount(_view->itemId());
    // An unknown item counts as unlocked from level 0, so its slot shows the count and not the
    // unlock text.
    const int32_t unlock = item ? item->unlockLevel() : 0;
    // The level itself is enough: with an unlock level of 8 and three owned, level 7 shows only
    // the unlock text, while level 8 shows the count 3 and the button.
    const bool unlocked = _level->level() >= unlock;
    setVisible(childOf<DisplayObject>(clip.get(), "slot_btn"), owned > 0 && unlocked);
    if (auto* text = childOf<UITextField>(clip.get(), "txt")) {
        std::string placed = text->text();
        // Only the first "34" in the clip's text is replaced by the unlock level; a text without
        // it is set back unchanged.
        if (const size_t at = placed.find("34"); at != std::string::npos)
            placed.replace(at, 2, std::to_string(unlock));
        text->setText(placed);
        text->setVisible(!unlocked);
    }
    if (auto* count = childOf<UITextField>(clip.get(), "count_txt")) {
        count->setText(std::to_string(owned));
        count->setVisible(unlocked);
    }
    showPicture(childOf<UIImage>(clip.get(), "slot_image"), item ? item->imgSource() : "");
}

void GiftItemFriendWishesSlotMediator::slot_btn_onClick(UIButton*) {
    // The count goes through sendBudget() at the press, and a budget of zero or less sends
    // nothing, even if the button is showing.
    if (_gifts->sendBudget(_items->getItemCount(_view->itemId())) <= 0) return;
    _gifts->sendGift(_view->friendId(), GiftTypes::GIFT, _view->itemId());
}

// ---- collection row ----

void GiftItemCollectionMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view);
}

void GiftItemCollectionMediator::completed() {
    UIControlMediator::completed();
    const auto& clip = controlClip();
    const auto& collection = _view->collection();
    if (!clip || !collection) return;
    if (auto* name = childOf<UITextField>(clip.get(), "name_txt"))
        name->setText(
            AssetValues::localized("collection_items/" + collection->id().value_or("") + "_collection/name"));
    const auto& items = collection->items();
    // The type is spelled out because size() and SLOTS differ in type and std::min needs one.
    // Three items give 3, seven give 5.
    const size_t shown = std::min<size_t>(items.size(), GiftItemCollectionView::SLOTS);
    for (size_t i = 0; i < shown; ++i) {
        // Places count from 1 here, unlike those of the wishes row, so item 0 goes to slot_1 and
        // item 4 to slot_5.
        auto* place = childOf<DisplayObjectContainer>(clip.get(), "slot_" + std::to_string(i + 1));
        if (!place) continue;
        auto view = std::make_shared<GiftItemCollectionSlotView>(items[i]);
        place->addChild(view);
        _slots.push_back(std::move(view));
    }
}

// Undoes completed() as the wishes row does: off the parent, disposed, and forgotten before the
// base is destroyed.
void GiftItemCollectionMediator::destroy() {
    for (const auto& slot : _slots) {
        if (auto* parent = slot->parent()) parent->removeChild(slot.get());
        slot->dispose();
    }
    _slots.clear();
    UIControlMediator::destroy();
}

// ---- collection slot ----

void GiftItemCollectionSlotMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _items, _windows);
}

void GiftItemCollectionSlotMediator::declareBindings(BindingDeclarations& table) const {
    UIControlMediator::declareBindings(table);
    table.binding("btn_send_onClick", &GiftItemCollectionSlotMediator::btn_send_onClick);
}

void GiftItemCollectionSlotMediator::completed() {
    UIControlMediator::completed();
    const auto& clip = controlClip();
    if (!clip) return;
    const auto item = _items->getItemAsset(_view->itemId());
    showPicture(childOf<UIImage>(clip.get(), "image"), item ? item->imgSource() : "");
    // The button stays visible at a count of zero and is only disabled, where the wish slot hides
    // its own.
    if (auto* button = childOf<UIButton>(clip.get(), "btn_send"))
        button->setDisableState(_items->getItemCount(_view->itemId()) <= 0);
}

void GiftItemCollectionSlotMediator::btn_send_onClick(UIButton*) {
    // The disabled state dates from completed(), so the count is read again here. With none owned
    // the press does nothing; unlike the activator slot, it offers no window to find the item.
    if (_items->getItemCount(_view->itemId()) <= 0) return;
    _windows->addWindow(std::make_shared<InviteFriendsWindowView>(_view->itemId()));
}

}  // namespace game
