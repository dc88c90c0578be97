/*
 * Builds a collection card from the named children of its clip and keeps its collect button in
 * step with the inventory. completed() runs the first fill() and then subscribes to hand-ins;
 * onHandIn() runs fill() again for its own collection. fill(), addSlot() and slotDone() share
 * _outstanding, which counts the slots whose picture is still due; the view is told it has loaded
 * when the count returns to zero. A child the clip does not have is skipped, and the rest of the
 * card is still filled.
 */
#include "game/view/windows/collections/CollectionMediator.h"

#include "game/asset/common/AssetItemWithCount.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIGreenButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/collections/CollectionQuests.h"
#include "game/model/inventory/ItemsController.h"
#include "game/notify/NtfAnimateCollectionCollect.h"
#include "game/notify/NtfCollectionCompleted.h"
#include "game/notify/NtfTryCompleteCollection.h"
#include "game/view/windows/collections/CollectionItemMediator.h"
#include "game/view/windows/collections/CollectionItemView.h"
#include "game/view/windows/collections/CollectionView.h"

namespace game {

namespace {

// Null when the parent is null, the child is missing or it has another type, so that callers need
// a single check.
template <class T>
T* childOf(const platform::display::DisplayObjectContainer* parent, const std::string& name) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

void CollectionMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    _injector = &in;
    in.fill(_view, _items, _tryComplete, _animate, _completed);
    // Optional: without the quest model a collection that names an unlock quest keeps its button
    // disabled in setUpButton().
    if (in.hasMapping<CollectionQuests>()) _quests = in.getInstance<CollectionQuests>();
}

platform::display::DisplayObjectContainer* CollectionMediator::panel(const std::string& name) const {
    return childOf<platform::display::DisplayObjectContainer>(controlClip().get(), name);
}

void CollectionMediator::completed() {
    UIControlMediator::completed();
    const auto& clip = controlClip();
    // fill() and its helpers dereference the collection unchecked, so this return must stay ahead
    // of them.
    if (!clip || !_view->collection()) return;
    if (const auto* bounds = childOf<UIShape>(clip.get(), "bounds"))
        _view->setCardSize(bounds->rectangle().width, bounds->rectangle().height);
    if (auto* name = childOf<UITextField>(clip.get(), "collection_name_txt"))
        name->setText(_view->collection()->valueToSearch());
    if (auto* button = childOf<UIGreenButton>(clip.get(), "btn_collect")) {
        _button = std::static_pointer_cast<UIGreenButton>(button->sharedSelf());
        _pressed = _button->onClick().add([this](UIGreenButton*) {
            // The state is read at press time, because fill() and hand-ins change it after this
            // handler is set.
            if (!_button->disableState()) _tryComplete->dispatch(_view->collection());
        });
    }
    fill();
    _handIns = _completed->add([this](const std::string& id) { onHandIn(id); });
}

void CollectionMediator::destroy() {
    // The listeners go first, so that taking the slots apart cannot call back into slotDone() or
    // onHandIn().
    _pressed.reset();
    _handIns.reset();
    _slotListening.clear();
    // Each slot leaves its panel, which ends its mediator and disposes its picture.
    for (const auto& slot : _slots)
        if (auto* parent = slot->parent()) parent->removeChild(slot.get());
    _slots.clear();
    UIControlMediator::destroy();
}

void CollectionMediator::fill() {
    const CollectionAsset& collection = *_view->collection();
    const std::string id = collection.id().value_or("");
    fillRewardPanel();
    // Held while the slots are made, so that pictures already in cannot complete the card
    // before its last slot exists.
    ++_outstanding;
    const auto& items = collection.items();
    // Items past the last panel get no slot, yet setUpButton() still requires them.
    for (size_t i = 0; i < items.size() && i < ITEM_PANELS; ++i)
        if (auto* itemPanel = panel("itemSlot" + std::to_string(i))) {
            addSlot(*itemPanel, CollectionItemView::TYPE_ITEM, items[i]);
            showCount(*itemPanel, items[i]);
        }
    const auto& activators = collection.activators();
    for (size_t j = 0; j < activators.size() && j < ACTIVATOR_PANELS; ++j)
        if (auto* activatorPanel = panel("activator" + std::to_string(j)))
            addSlot(*activatorPanel, CollectionItemView::TYPE_ACTIVATOR, activators[j]->id().value_or(""),
                    activators[j]->count());
    // Panels without an activator are removed and disposed: with two activators, activator2 and
    // activator3 go. A later fill() no longer finds them and passes over them.
    for (size_t n = activators.size(); n < ACTIVATOR_PANELS; ++n)
        if (auto* unused = panel("activator" + std::to_string(n)))
            unused->parent()->removeChild(unused, true);
    if (auto* reward = panel("reward")) {
        // The collection's own id serves as the item id here, so the count below is how many of
        // the collection's item are owned.
        addSlot(*reward, CollectionItemView::TYPE_REWARD, id);
        showCount(*reward, id);
    }
    setUpButton();
    // Gives back the hold taken at the top. On a first fill with five items, four activators and
    // the reward, the count stands at 11 and falls to 10 if no picture is in yet; if all are in,
    // it goes from 1 to 0 and the card is loaded at once.
    slotDone();
}

void CollectionMediator::fillRewardPanel() {
    auto* rewardPanel = panel("reward_panel");
    if (!rewardPanel) return;
    const CollectionAsset& collection = *_view->collection();
    if (auto* money = childOf<UITextField>(rewardPanel, "money_txt"))
        money->setText(std::to_string(collection.rewardSoftMoney()));
    const auto& rewards = collection.reward();
    // With one reward, the first image and text are filled and the second pair is removed; rewards
    // past the second are not shown.
    for (size_t k = 0; k < REWARDS_SHOWN; ++k) {
        auto* image = childOf<UIImage>(rewardPanel, "reward_image" + std::to_string(k));
        auto* text = childOf<UITextField>(rewardPanel, "reward_image_txt" + std::to_string(k));
        if (k < rewards.size()) {
            const auto asset = _items->getItemAsset(rewards[k]->id().value_or(""));
            if (image && asset) {
                // A pay picture that cannot be had shows the unknown item, not a spinner.
                image->onFailed = [image] {
                    // When the unknown item's picture itself fails, the source already equals it,
                    // and the check stops an endless retry.
                    if (image->imageSrc() != CollectionItemMediator::UNKNOWN_ITEM)
                        image->setImageSrc(CollectionItemMediator::UNKNOWN_ITEM);
                };
                // Set after the handler, so that a failure reported at once is still caught.
                image->setImageSrc(asset->imgSource());
            }
            if (text) text->setText(std::to_string(rewards[k]->count()));
            continue;
        }
        if (image) rewardPanel->removeChild(image, true);
        if (text) rewardPanel->removeChild(text, true);
    }
}

void CollectionMediator::addSlot(platform::display::DisplayObjectContainer& slotPanel,
                                 const std::string& type, const std::string& itemId, int32_t requestedCount) {
    const CollectionAsset& collection = *_view->collection();
    const auto slot = std::make_shared<CollectionItemView>(
        std::static_pointer_cast<platform::display::DisplayObjectContainer>(slotPanel.sharedSelf()),
        CollectionItemView::Description{type, itemId, requestedCount, collection.collectionType(),
                                        collection.id().value_or("")});
    ++_outstanding;
    // Each slot counts once, whatever pictures it shows later.
    auto done = std::make_shared<bool>(false);
    _slotListening.push_back(slot->completeSignal().add([this, done] {
        if (std::exchange(*done, true)) return;
        slotDone();
    }));
    _slots.push_back(slot);
    // Added last: the slot's picture may complete as soon as it joins the panel, and by then it
    // must be counted and listened to.
    slotPanel.addChild(slot);
}

void CollectionMediator::showCount(platform::display::DisplayObjectContainer& slotPanel,
                                   const std::string& itemId) {
    auto* count = childOf<UITextField>(&slotPanel, "item_count");
    if (!count) return;
    const int32_t owned = _items->getItemCount(itemId);
    count->setText("x" + std::to_string(owned));
    count->setAlign("right", "center");
    // Three owned show "x3" in OWNED_COLOR; none owned still show a count, "x0" in NONE_COLOR.
    count->setColor(owned > 0 ? OWNED_COLOR : NONE_COLOR);
}

// Disables the button but never enables it, so a button disabled by a hand-in stays so through the
// refill. An open unlock quest is enough, and so is a single item with a count of zero.
void CollectionMediator::setUpButton() {
    if (!_button) return;
    const CollectionAsset& collection = *_view->collection();
    const std::string& quest = collection.unlockQuest();
    if (!quest.empty() && !(_quests && _quests->isQuestCompleted(quest))) {
        _button->setDisableState(true);
    } else {
        for (const std::string& item : collection.items())
            if (_items->getItemCount(item) <= 0) {
                _button->setDisableState(true);
                break;
            }
    }
    showButtonAnimation();
}

// Brings the animation in line with the button's state and may be called repeatedly: a running one
// is neither doubled nor restarted. Callers must have checked _button.
void CollectionMediator::showButtonAnimation() {
    auto* current = _button->getChildByName(BUTTON_ANIMATION_NAME);
    if (_button->disableState()) {
        if (current) _button->removeChild(current, true);
        return;
    }
    if (current) return;
    const auto holder = std::make_shared<AnimatedWindowView>(BUTTON_ANIMATION, true);
    holder->setName(BUTTON_ANIMATION_NAME);
    // It lies over the button and must not take the touches meant for it.
    holder->setTouchable(false);
    _button->addChild(holder);
}

void CollectionMediator::slotDone() {
    // A refill raises the count from zero again, so setLoaded() can be called more than once in a
    // card's life.
    if (--_outstanding == 0) _view->setLoaded();
}

void CollectionMediator::onHandIn(const std::string& collectionId) {
    // Comes before the id check, because a hand-in of any collection disables this card's button
    // too.
    if (_button) {
        _button->setDisableState(true);
        showButtonAnimation();
    }
    const auto& collection = _view->collection();
    if (!collection || collection->id().value_or("") != collectionId) return;
    // The slots of the first fill drive the same pictures as the new ones.
    const auto firstSlot = [this](const std::string& name) -> std::shared_ptr<CollectionItemView> {
        auto* slot = childOf<CollectionItemView>(panel(name), CollectionItemView::NAME);
        return slot ? std::static_pointer_cast<CollectionItemView>(slot->sharedSelf()) : nullptr;
    };
    const auto reward = firstSlot("reward");
    std::vector<std::shared_ptr<CollectionItemView>> itemSlots;
    for (size_t i = 0; i < collection->items().size() && i < ITEM_PANELS; ++i)
        if (const auto slot = firstSlot("itemSlot" + std::to_string(i))) itemSlots.push_back(slot);
    // Adds new slots beside the earlier ones, which stay in their panels and in _slots until
    // destroy() removes them all.
    fill();
    // Sent after the refill, so that listeners meet a card that already shows the new counts.
    _animate->dispatch(collection, reward, itemSlots);
}

}  // namespace game
