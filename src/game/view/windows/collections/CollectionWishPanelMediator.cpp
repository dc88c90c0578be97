/*
 * Runs the wish strip with one mediator for the panel and one for each slot. The panel's mediator
 * chooses a slot and sets an item on its view; the view's signal makes the slot's mediator draw
 * it. Removal goes the other way: a tap takes the wish off the list, and the change notice clears
 * the slot that holds that id. The view's item id is the state both sides share.
 */
#include "game/view/windows/collections/CollectionWishPanelMediator.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/social/UserWishes.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfUserWishesChanged.h"
#include "game/view/windows/collections/CollectionWishPanelView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace game {

namespace {

// Gives null when the child is absent or of another type; otherwise the result shares ownership of
// the child.
template <class T>
std::shared_ptr<T> childOf(const platform::display::DisplayObjectContainer& panel, const char* name) {
    auto* child = dynamic_cast<T*>(panel.getChildByName(name));
    return child ? std::static_pointer_cast<T>(child->sharedSelf()) : nullptr;
}

}  // namespace

void CollectionWishPanelMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _wishes, _changed);
}

void CollectionWishPanelMediator::initialize() {
    const auto& panel = _view->panelContainer();
    for (int number = 1; panel && number <= CollectionWishPanelView::SLOTS; ++number) {
        auto* slotPanel = dynamic_cast<platform::display::DisplayObjectContainer*>(
            panel->getChildByName(CollectionWishPanelView::SLOT_PREFIX + std::to_string(number)));
        // A missing slot clip is skipped without leaving a gap in _slots: without slot 2, the
        // second wish goes to slot 3.
        if (!slotPanel) continue;
        const auto slot = std::make_shared<CollectionWishPanelItemView>(
            std::static_pointer_cast<platform::display::DisplayObjectContainer>(slotPanel->sharedSelf()));
        slotPanel->addChild(slot);
        _slots.push_back(slot);
    }
    const auto& wishes = _wishes->wishes();
    // Stops at the shorter of the two lists: seven wishes in five slots show the first five.
    for (size_t i = 0; i < wishes.size() && i < _slots.size(); ++i) _slots[i]->setItem(wishes[i].itemID);
    _listening = _changed->add([this](const std::string& id, bool removed) { onWishChanged(id, removed); });
}

void CollectionWishPanelMediator::destroy() {
    _listening.reset();
    _slots.clear();
}

// With no empty slot the new wish is not shown, and a slot freed later is not filled from the
// older wishes.
void CollectionWishPanelMediator::onWishChanged(const std::string& itemId, bool removed) {
    if (removed) return;
    for (const auto& slot : _slots)
        if (slot->isEmpty()) {
            slot->setItem(itemId);
            return;
        }
}

void CollectionsWishPanelItemMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _items, _wishes, _changed, _audio);
}

void CollectionsWishPanelItemMediator::initialize() {
    if (const auto& panel = _view->panelContainer()) {
        _image = childOf<UIImage>(*panel, IMAGE);
        _delete = childOf<UIButton>(*panel, DELETE_BUTTON);
    }
    _wishChanged = _changed->add([this](const std::string& id, bool removed) {
        // An empty slot has no id and so equals no removed id; only a slot holding that wish
        // clears.
        if (removed && _view->itemId() == id) clear();
    });
    // An item already in the view is not drawn here, so this listener must be in place before the
    // item is set.
    _itemSet = _view->setItemSignal().add([this] { showItem(); });
    if (_delete) {
        _deletePressed = _delete->onClick().add([this](UIButton*) { removeWish(); });
        _delete->setVisible(false);
    }
    if (_image) {
        _image->setTouchable(false);
        _imageTouches = _image->addScopedEventListener<platform::display::TouchEvent>(
            platform::display::TouchEvent::TOUCH,
            [this](platform::display::TouchEvent& event) { onImageTouch(event); });
    }
}

void CollectionsWishPanelItemMediator::destroy() {
    _wishChanged.reset();
    _itemSet.reset();
    _deletePressed.reset();
    _imageTouches = {};
}

void CollectionsWishPanelItemMediator::showItem() {
    if (!_image || !_view->itemId()) return;
    const auto asset = _items->getItemAsset(*_view->itemId());
    // An item without an asset gets an empty picture but still its delete button, so the wish can
    // be taken off.
    _image->setImageSrc(asset ? asset->imgSource() : "");
    _image->setTouchable(true);
    if (_delete) _delete->setVisible(true);
}

void CollectionsWishPanelItemMediator::onImageTouch(platform::display::TouchEvent& event) {
    // Touch events come for other phases too; only a touch that has ended removes the wish.
    const auto touches = event.getTouches(_image.get(), platform::display::TouchPhase::Ended);
    if (!touches.empty()) removeWish();
}

// The id is copied because the change notice can run clear(), and so empty the view's id, while
// removeFromWishes() is still at work. An empty slot returns before the sound.
void CollectionsWishPanelItemMediator::removeWish() {
    if (!_view->itemId()) return;
    _audio->startPlayEffect(REMOVE_SOUND);
    // The list's own notice clears this slot; a wish that is no longer on the list is
    // cleared here.
    const std::string id = *_view->itemId();
    if (!_wishes->removeFromWishes(id)) clear();
}

// Empties the view too, so the panel's mediator can find the slot free for the next added wish.
void CollectionsWishPanelItemMediator::clear() {
    _view->clearItem();
    if (_image) {
        _image->setImageSrc("");
        _image->setTouchable(false);
    }
    if (_delete) _delete->setVisible(false);
}

}  // namespace game
