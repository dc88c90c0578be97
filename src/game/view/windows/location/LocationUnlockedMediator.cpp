/*
 * On completion the window's texts, picture and reward row are filled from the view's location,
 * and then the window is shown. Texts are handed to the localization as requests, while the row is
 * built at once with one slot for each known item. Both buttons lead to dismiss(), which closes
 * the window first and credits the rewards afterwards from copies it took before closing.
 */
#include "game/view/windows/location/LocationUnlockedMediator.h"

#include <string>

#include "game/asset/common/gameLocations/GameLocationAsset.h"
#include "game/asset/common/gameLocations/UnlockRewardItemAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/data/Statistics.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/windows/location/LocationUnlockRewardView.h"
#include "game/view/windows/location/LocationUnlockedView.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/ScrollContainer.h"

namespace game {

// Each further reward moves the row's start left by about half of a slot's width of 100 (627.85,
// 572.55, 523.95), which keeps the row's middle nearly in place. No rewards, like four or more,
// leaves packX.
float LocationUnlockedMediator::dropListX(size_t rewards, float packX) {
    switch (rewards) {
        case 1:
            return 627.85f;
        case 2:
            return 572.55f;
        case 3:
            return 523.95f;
        default:
            return packX;
    }
}

void LocationUnlockedMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view);
    fillIfMapped(in, _items);
}

void LocationUnlockedMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_ok_onClick", &LocationUnlockedMediator::btn_ok_onClick);
    table.binding("btn_close_onClick", &LocationUnlockedMediator::btn_close_onClick);
}

void LocationUnlockedMediator::completed() {
    BaseWindowMediator::completed();
    const auto room = _view->roomProfile();
    const std::string roomName = room ? room->roomName() : "";
    if (auto* name = _view->part<UITextField>("_label"))
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(name->sharedSelf()), "locations/" + roomName + "/name");
    if (auto* title = _view->part<UITextField>("title_txt"))
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(title->sharedSelf()),
            "window_location_unlocked/location/title");
    if (auto* ok = _view->part<UIButton>("btn_ok")) {
        // The text may arrive after the window has gone, so the callback holds the button weakly
        // and does nothing once it no longer exists.
        std::weak_ptr<platform::display::DisplayObject> weak = ok->sharedSelf();
        LocalizationController::addLocalizationReady(
            "window_location_unlocked/share/title", [weak](const std::string& text) {
                if (const auto button = std::dynamic_pointer_cast<UIButton>(weak.lock()))
                    button->setLabel(text);
            });
    }
    // Without a room name there is no preview address to build, and the image keeps what the pack
    // gave it.
    if (auto* image = _view->part<UIImage>("room_image"); image && !roomName.empty())
        image->setImageSrc("common/loca_previews/" + roomName + ".png");
    const auto asset = _view->locationAsset();
    if (UIScrollArea* list = _view->dropList(); list && asset) {
        auto row = std::make_shared<platform::controls::LayoutGroup>();
        row->setLayout(std::make_shared<platform::controls::HorizontalLayout>());
        list->addContainer(row);
        // The scroll area takes the list's own size, so a longer row scrolls within the place the
        // pack gives it.
        if (const auto& scroll = list->scroll()) scroll->setSize(list->width(), list->height());
        const auto& rewards = asset->unlockReward();
        // The list's present x goes in as packX, so it has to be read before it is overwritten.
        list->setX(dropListX(rewards.size(), list->x()));
        for (const auto& reward : rewards) {
            // The id is optional and is tested before it is dereferenced; without an id or an item
            // controller the reward gets no slot.
            const auto item = _items && reward->itemId() ? _items->getItemAsset(*reward->itemId()) : nullptr;
            // An item the catalogue does not know gets no slot.
            if (item) row->addChild(std::make_shared<LocationUnlockRewardView>(item, reward->count()));
        }
    }
    showWindow();
}

// Either button: the window goes and the rewards are credited, once.
void LocationUnlockedMediator::dismiss() {
    // A second press, on the same or the other button, stops here, so the rewards cannot be added
    // twice.
    if (_credited) return;
    _credited = true;
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // Both are copied before closeWindow(), because the view's dispose() drops the location the
    // asset is reached through. Below that call only locals are used, not members.
    const auto asset = _view->locationAsset();
    const auto items = _items;
    closeWindow();
    if (!asset) return;
    platform::core::Value args = platform::core::Value::object();
    args.set("id", asset->id().value_or(""));
    // The case lives to the end of the function, so the addItem() calls below fall inside it.
    // Moving it into a narrower scope would leave them out.
    const Statistics::Case credited(StatisticsEvent(REWARD_CASE, args));
    if (!items) return;
    // Rewards are credited by id, without the catalogue check of the row, so an item that got no
    // slot is still passed to addItem().
    for (const auto& reward : asset->unlockReward())
        if (reward->itemId()) items->addItem(*reward->itemId(), reward->count());
}

void LocationUnlockedMediator::btn_ok_onClick(UIButton*) {
    dismiss();
}

void LocationUnlockedMediator::btn_close_onClick(UIButton*) {
    dismiss();
}

}  // namespace game
