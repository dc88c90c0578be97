/*
 * Fills the window shown after a collection is handed in and decides what follows when it closes.
 * The window mediator builds one CollectionRewardView per reward line, and
 * CollectionRewardMediator later puts the picture and count into each. Showing the window is left
 * to the animation's callback when the clip has a place for an animation. Both buttons lead to the
 * same close(), which may go on to the map.
 */
#include "game/view/windows/collections/CollectionCompletedWindowMediator.h"

#include "game/asset/common/AssetItemWithCount.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/collections/Collections.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/view/FaderEffector.h"
#include "game/view/windows/collections/CollectionCompletedWindowView.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/ScrollContainer.h"

namespace game {

void CollectionCompletedWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _items, _currentScreen);
    // Collections is optional: without the mapping the pointer stays null, and completed() then
    // adds no reward lines.
    if (in.hasMapping<Collections>()) _collections = in.getInstance<Collections>();
}

void CollectionCompletedWindowMediator::completed() {
    BaseWindowMediator::completed();
    const auto& clip = controlClip();
    if (!clip) return;
    const std::string& id = _view->collectionID();
    if (auto* image = dynamic_cast<UIImage*>(clip->getChildByName("item_image")))
        if (const auto asset = _items->getItemAsset(id)) image->setImageSrc(asset->imgSource());

    auto* panel =
        dynamic_cast<platform::display::DisplayObjectContainer*>(clip->getChildByName("drop_panel"));
    auto* list = panel ? dynamic_cast<UIScrollArea*>(panel->getChildByName("drop_list")) : nullptr;
    if (list) {
        _lines = std::make_shared<platform::controls::LayoutGroup>(
            std::make_shared<platform::controls::HorizontalLayout>());
        list->addContainer(_lines);
        list->scroll()->setSize(list->width(), list->height());
        const auto collection = _collections ? _collections->getCollectionAsset(id) : nullptr;
        if (collection) {
            // The soft money line comes first and is added whatever its amount. A collection with
            // two reward records therefore gives three lines.
            addLine("soft", collection->rewardSoftMoney());
            for (const auto& reward : collection->reward())
                addLine(reward->id().value_or(""), reward->count());
        }
    }

    // The parameter is auto* because the two buttons hand their handlers different pointer types,
    // UIButton* and UIBtnTrap*.
    const auto closing = [this](auto*) { close(); };
    if (auto* close = dynamic_cast<UIButton*>(clip->getChildByName("btn_close")))
        _closePressed = close->onClick().add(closing);
    if (auto* share = dynamic_cast<UIBtnTrap*>(clip->getChildByName("btn_share")))
        _sharePressed = share->onClick().add(closing);

    auto* animation =
        dynamic_cast<platform::display::DisplayObjectContainer*>(clip->getChildByName("animation"));
    // With no animation to wait for, the window has to be shown here, since nothing else would do
    // it.
    if (!animation) {
        showWindow();
    } else {
        // Measured before the holder is added, so the numbers describe the place in the clip and
        // not the new child.
        const float width = animation->width();
        const float height = animation->height();
        const std::weak_ptr<UIControlMediator> self = weak_from_this();
        // The callback needs the holder, which does not exist until make_shared returns, so it
        // gets an empty box that is filled afterwards. The box holds a weak pointer, otherwise the
        // holder would own itself through its own callback.
        const auto handle = std::make_shared<std::weak_ptr<AnimatedWindowView>>();
        const auto holder =
            std::make_shared<AnimatedWindowView>(ANIMATION, true, [this, self, handle, width, height] {
                // The raw this may be used only after this check, because the animation can arrive
                // when the mediator has gone.
                if (!self.lock()) return;
                if (const auto shown = handle->lock(); shown && shown->movie()) {
                    shown->movie()->setWidth(width);
                    shown->movie()->setHeight(height);
                }
                showWindow();
            });
        *handle = holder;
        holder->setTouchable(false);
        animation->addChild(holder);
    }
    audioPlayer()->startPlayEffect(SOUND);
}

// Needs _lines, which completed() creates only when the clip has a drop list.
void CollectionCompletedWindowMediator::addLine(const std::string& itemId, int32_t count) {
    _lines->addChild(std::make_shared<CollectionRewardView>(itemId, count));
}

// Both connections are dropped first, so a second press on either button cannot start another
// close. The screen is copied to a local so that the callback does not depend on this mediator
// still existing.
void CollectionCompletedWindowMediator::close() {
    _closePressed.reset();
    _sharePressed.reset();
    const auto screen = _currentScreen;
    closeWindow(std::nullopt, [screen] {
        // Checked when the callback runs, not when the button is pressed, so screens queued in
        // between count too.
        if (!screen || screen->getIntermediateScreens().empty()) return;
        FaderEffector::fadeIn([screen] { screen->changeLocation(LocationType::MAP); });
    });
}

void CollectionCompletedWindowMediator::destroy() {
    _closePressed.reset();
    _sharePressed.reset();
    _lines.reset();
    BaseWindowMediator::destroy();
}

void CollectionRewardMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _items);
}

// An item without an asset keeps the picture the clip came with, but its count is still written.
void CollectionRewardMediator::completed() {
    UIControlMediator::completed();
    const auto& clip = controlClip();
    if (!clip) return;
    if (auto* image = dynamic_cast<UIImage*>(clip->getChildByName("reward_image")))
        if (const auto asset = _items->getItemAsset(_view->itemID())) image->setImageSrc(asset->imgSource());
    if (auto* count = dynamic_cast<UITextField*>(clip->getChildByName("item_count")))
        count->setText(std::to_string(_view->count()));
}

}  // namespace game
