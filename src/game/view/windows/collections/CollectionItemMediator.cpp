/*
 * Runs one slot of a collection card, which may be an item, an activator or the reward.
 * initialize() connects the notifications, touches and picture callbacks, then showPicture()
 * chooses between the item's own picture and the unknown one, grey or not. Later additions and
 * hand-ins refresh the slot from the current item counts. The slot reports through the view's
 * completeSignal() once its picture has loaded or finally failed, and a tap opens the info window.
 */
#include "game/view/windows/collections/CollectionItemMediator.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/collections/Collections.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfCollectionCompleted.h"
#include "game/notify/NtfCollectionScroll.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/view/windows/collections/CollectionInfoWindowView.h"
#include "game/view/windows/collections/CollectionItemView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace game {

void CollectionItemMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _items, _windows, _scroll, _added, _completed);
    // Without a Collections mapping the pointer stays null and showPicture() treats the collection
    // as not handed in.
    if (in.hasMapping<Collections>()) _collections = in.getInstance<Collections>();
}

void CollectionItemMediator::initialize() {
    // Remembered for onTouch(), so that lifting the finger at the end of a scroll does not open a
    // window.
    _scrollListening = _scroll->add([this](bool scrolling) { _scrolling = scrolling; });
    const std::string& type = _view->type();
    // A reward slot takes no touches and ignores additions; it is refreshed by hand-ins alone.
    if (type != CollectionItemView::TYPE_REWARD) {
        _addedListening = _added->add([this](const std::shared_ptr<InventoryItemAsset>& item, int) {
            if (item && item->id()) onItemAdded(*item->id());
        });
        listenTouches(true);
    }
    if (type == CollectionItemView::TYPE_ACTIVATOR) showActivatorCount();
    if (const auto& image = _view->item()) {
        // Held weakly so that the picture's callbacks do not keep the slot's view alive.
        const std::weak_ptr<CollectionItemView> view = _view;
        image->onComplete = [view] {
            if (const auto alive = view.lock()) alive->completeSignal().dispatch();
        };
        image->onFailed = [this, view] {
            if (view.lock()) onPictureFailed();
        };
    }
    _completedListening = _completed->add([this](const std::string&) { onAnyHandIn(); });
    // Must come last. The callbacks have to be in place before a source is set, and showPicture()
    // may switch off the touches that were switched on above.
    showPicture();
}

void CollectionItemMediator::destroy() {
    _scrollListening.reset();
    _addedListening.reset();
    _completedListening.reset();
    _touches = {};
    // A copy of the shared pointer, not a reference, keeps the picture alive while it is taken
    // from its parent and disposed.
    const auto image = _view->item();
    if (!image) return;
    // Only the panel's newest slot owns the picture's callbacks.
    image->onComplete = nullptr;
    // Both callbacks are cleared before the source changes below, so that change cannot call back
    // into this mediator.
    image->onFailed = nullptr;
    image->setFilter(nullptr);
    image->setImageSrc("");
    if (image->parent()) image->parent()->removeChild(image.get());
    image->dispose();
}

void CollectionItemMediator::showPicture() {
    const auto& image = _view->item();
    if (!image) return;
    const std::string& id = _view->itemId();
    const bool owned = _items->getItemCount(id) > 0;
    const bool handedIn = _collections && _collections->isCollected(_view->collectionId());
    // A story collection hides what the player has not yet found: an item with count 0 in a
    // collection not handed in shows as unknown, grey and without touches. Activators are exempt,
    // and a hand-in lifts the hiding even when the count is back to 0.
    if (_view->collectionType() == "story" && _view->type() != CollectionItemView::TYPE_ACTIVATOR &&
        !handedIn && !owned) {
        image->setImageSrc(UNKNOWN_ITEM);
        setGrey(true);
        listenTouches(false);
        return;
    }
    const auto asset = _items->getItemAsset(id);
    image->setImageSrc(asset && !asset->imgSource().empty() ? asset->imgSource() : UNKNOWN_ITEM);
    // After the source: a new source clears the filter.
    setGrey(!owned);
}

// Shows owned against requested, such as "3/5" in SHORT_COLOR; from "5/5" on, ENOUGH_COLOR is
// used. The owned number is not capped, so "7/5" can appear.
void CollectionItemMediator::showActivatorCount() {
    const auto& panel = _view->panelContainer();
    auto* field = panel ? dynamic_cast<UITextField*>(panel->getChildByName(ACTIVATOR_COUNT)) : nullptr;
    if (!field) return;
    const int32_t owned = _items->getItemCount(_view->itemId());
    field->setText(std::to_string(owned) + "/" + std::to_string(_view->requestedCount()));
    field->setColor(owned >= _view->requestedCount() ? ENOUGH_COLOR : SHORT_COLOR);
}

void CollectionItemMediator::onItemAdded(const std::string& itemId) {
    if (itemId != _view->itemId()) return;
    if (_view->type() == CollectionItemView::TYPE_ACTIVATOR) {
        showActivatorCount();
        return;
    }
    showOwnPicture();
}

// Runs for a hand-in of any collection, since the counts are simply read again. A slot whose item
// is used up turns grey but keeps its current picture.
void CollectionItemMediator::onAnyHandIn() {
    const auto& image = _view->item();
    if (!image) return;
    if (_view->type() == CollectionItemView::TYPE_ACTIVATOR) {
        showActivatorCount();
        return;
    }
    if (_items->getItemCount(_view->itemId()) <= 0) {
        setGrey(true);
        return;
    }
    showOwnPicture();
}

void CollectionItemMediator::showOwnPicture() {
    const auto& image = _view->item();
    if (!image) return;
    // Only the unknown picture is replaced; one already showing its own source is not set again.
    // The grey is removed afterwards because a new source affects the filter.
    if (image->imageSrc() == UNKNOWN_ITEM) {
        const auto asset = _items->getItemAsset(_view->itemId());
        if (asset && !asset->imgSource().empty()) image->setImageSrc(asset->imgSource());
    }
    setGrey(false);
}

void CollectionItemMediator::setGrey(bool grey) {
    // Remembered so that onPictureFailed() can apply the same state again after changing the
    // source.
    _grey = grey;
    if (const auto& image = _view->item())
        image->setFilter(grey ? std::make_shared<platform::display::ColorMatrixFilter>(GREY) : nullptr);
}

// The listener is held in _touches, so assigning an empty one stops listening.
void CollectionItemMediator::listenTouches(bool on) {
    const auto& image = _view->item();
    if (!on || !image) {
        _touches = {};
        return;
    }
    _touches = image->addScopedEventListener<platform::display::TouchEvent>(
        platform::display::TouchEvent::TOUCH,
        [this](platform::display::TouchEvent& event) { onTouch(event); });
}

void CollectionItemMediator::onTouch(platform::display::TouchEvent& event) {
    // Only a touch that ends on the picture counts, and none does during a scroll.
    if (_scrolling || event.getTouches(_view->item().get(), platform::display::TouchPhase::Ended).empty())
        return;
    const auto asset = _items->getItemAsset(_view->itemId());
    if (!asset) return;
    // The type passed on decides whether the info window may offer buying and shows the money
    // panel.
    const bool activator = _view->type() == CollectionItemView::TYPE_ACTIVATOR;
    _windows->addWindow(std::make_shared<CollectionInfoWindowView>(
        asset,
        activator ? CollectionInfoWindowView::ACTIVATOR_ITEM : CollectionInfoWindowView::COLLECTION_ITEM));
}

// The unknown item stands in for a picture that cannot be had; when even that one fails,
// the slot still reports, so that its card completes.
void CollectionItemMediator::onPictureFailed() {
    const auto& image = _view->item();
    if (image && image->imageSrc() != UNKNOWN_ITEM) {
        image->setImageSrc(UNKNOWN_ITEM);
        // The source just set has cleared the filter, so the remembered state is put back.
        setGrey(_grey);
        return;
    }
    _view->completeSignal().dispatch();
}

}  // namespace game
