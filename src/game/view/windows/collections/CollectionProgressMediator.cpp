/*
 * Turns a collection and a newly found item into the slots of the progress pop-up and times the
 * found item's drop. completed() fills the slots first and then starts the view's entrance, whose
 * callback runs dropNewItem(). slotLooks() decides the looks without touching the clip, and
 * fillSlots() applies them, leaving the found item's slot in _newItemSlot. That field links the
 * two phases: while it is null, nothing drops.
 */
#include "game/view/windows/collections/CollectionProgressMediator.h"

#include <string>

#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIPanel.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/NativeRoot.h"
#include "game/model/collections/Collections.h"
#include "game/model/inventory/ItemsController.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/windows/collections/CollectionProgressView.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game {

namespace {

// The game root's view port; the stage's size while no game root runs.
platform::display::Rect viewPortOf(platform::display::DisplayObject& view) {
    if (NativeRoot::instance()) return NativeRoot::viewPort();
    if (auto* stage = view.stage())
        return {0, 0, static_cast<float>(stage->stageWidth()), static_cast<float>(stage->stageHeight())};
    // With neither a game root nor a stage the rectangle is empty, for which fitScale() answers a
    // scale of 1.
    return {};
}

}  // namespace

void CollectionProgressMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _items);
    // Optional: without this model the collection is treated as never handed in.
    if (in.hasMapping<Collections>()) _collections = in.getInstance<Collections>();
}

void CollectionProgressMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip || !_view->collectionAsset()) return;
    if (auto* title = dynamic_cast<UITextField*>(clip->getChildByName("title")))
        title->setText(_view->collectionAsset()->valueToSearch());
    fillSlots();
    // The callback may come after this mediator is gone, so it touches the bare this only while
    // the weak pointer still locks.
    const std::weak_ptr<UIControlMediator> self = weak_from_this();
    _view->startEntrance(viewPortOf(*_view), [this, self] {
        if (self.lock()) dropNewItem();
    });
}

std::vector<CollectionProgressMediator::SlotLook> CollectionProgressMediator::slotLooks(
    const CollectionAsset& collection, const std::string& foundId, ItemsController& items, bool collected) {
    const bool hideUnknown = collection.collectionType() == "story" && !collected;
    std::vector<SlotLook> looks;
    for (const std::string& id : collection.items()) {
        const auto asset = items.getItemAsset(id);
        const std::string own = asset ? asset->imgSource() : "";
        // Tested before the inventory count, so that the found item shows its own picture in
        // colour whether or not it has been counted yet.
        if (id == foundId) {
            looks.push_back({own, false, true});
            continue;
        }
        const bool owned = items.getItemCount(id) > 0;
        // A missing item of a story collection gives the unknown picture, greyed, before the first
        // hand-in, and its own picture, greyed, after it. An owned item gives its own picture in
        // colour in both cases.
        looks.push_back({!owned && hideUnknown ? UNKNOWN_ITEM : own, !owned, false});
    }
    return looks;
}

void CollectionProgressMediator::fillSlots() {
    auto* inventory = dynamic_cast<UIPanel*>(controlClip()->getChildByName("inventory"));
    if (!inventory) return;
    const CollectionAsset& collection = *_view->collectionAsset();
    const std::string found = _view->newItem() && _view->newItem()->id() ? *_view->newItem()->id() : "";
    const bool collected = _collections && _collections->isCollected(collection.id().value_or(""));
    const auto looks = slotLooks(collection, found, *_items, collected);
    for (size_t i = 0; i < looks.size(); ++i) {
        auto* slot = dynamic_cast<UIImage*>(inventory->getChildByName("slot_" + std::to_string(i)));
        // A slot the clip lacks is passed over; the later ones keep their index, so looks and
        // slots still match.
        if (!slot) continue;
        const SlotLook& look = looks[i];
        if (look.grey) slot->setFilter(std::make_shared<platform::display::ColorMatrixFilter>(GREY));
        if (!look.source.empty()) slot->setImageSrc(look.source);
        if (!look.dropsIn) continue;
        // Hidden, and shown only inside its own rectangle, until it drops in.
        _newItemSlot = std::static_pointer_cast<UIImage>(slot->sharedSelf());
        slot->setVisible(false);
        const platform::display::Rect bounds = slot->boundsRect();
        const auto mask = std::make_shared<platform::display::Quad>(bounds.width, bounds.height);
        // The mask is a sibling of the slot, so the slot's position is added to its bounds to
        // place it in the inventory panel. It stays put while the slot moves, which lets the
        // picture appear only as it enters its place.
        mask->setX(slot->x() + bounds.x);
        mask->setY(slot->y() + bounds.y);
        inventory->addChild(mask);
        slot->setMask(mask);
    }
}

void CollectionProgressMediator::dropNewItem() {
    if (!_newItemSlot || !TweenAnimationUtils::hasJuggler()) return;
    const float home = _newItemSlot->y();
    // Moved up before it is shown. With a home of 10 and a height of 80 it starts at 10 - 1.5 * 80
    // = -110, wholly above its mask, and slides back to 10.
    _newItemSlot->setY(home - DROP_HEIGHTS * _newItemSlot->boundsRect().height);
    _newItemSlot->setVisible(true);
    const auto drop = std::make_shared<platform::display::Tween>(_newItemSlot, DROP_SECONDS,
                                                                 platform::display::Transitions::EASE_OUT);
    drop->animate("y", home);
    TweenAnimationUtils::juggler().add(drop);
}

}  // namespace game
