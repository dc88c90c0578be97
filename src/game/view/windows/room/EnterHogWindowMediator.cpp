#include "game/view/windows/room/EnterHogWindowMediator.h"

#include "game/asset/common/room/RoomAsset.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/powerUPs/PowerUPs.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/RoomRewards.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialBuffs.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfMapRoomOpen.h"
#include "game/notify/NtfMinigameOpen.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/windows/room/EnterHogWindowView.h"
#include "platform/core/Log.h"

namespace game {

namespace {

void localise(UITextField* field, const std::string& key) {
    if (field)
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(field->sharedSelf()), key);
}

}  // namespace

void EnterHogWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _ntfMapRoomOpen, _ntfMinigameOpen);
    fillIfMapped(in, _health);
    fillIfMapped(in, _items);
    fillIfMapped(in, _friends);
    fillIfMapped(in, _buffs);
    fillIfMapped(in, _socialBuffs);
}

void EnterHogWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_start_onClick", &EnterHogWindowMediator::btn_start_onClick);
    table.binding("btn_close_onClick", &EnterHogWindowMediator::btn_close_onClick);
}

int32_t EnterHogWindowMediator::requiredEnergy() const {
    return RoomRewards::energyToSpend(*_view->playRoomProfile(), _friends.get(), _buffs.get(),
                                      _socialBuffs.get(), false);
}

void EnterHogWindowMediator::completed() {
    BaseWindowMediator::completed();
    const auto& room = _view->playRoomProfile();
    localise(_view->roomNameText(), "locations/" + room->roomName() + "/name");
    localise(_view->energyTitle(), "window_enter_hog/energy/text");
    if (UIButton* start = _view->startButton()) {
        std::weak_ptr<platform::display::DisplayObject> weak = start->sharedSelf();
        LocalizationController::addLocalizationReady(
            "window_enter_hog/btn_start/text", [weak](const std::string& text) {
                if (const auto button = std::dynamic_pointer_cast<UIButton>(weak.lock()))
                    button->setLabel(text);
            });
    }
    fillPrice();
    showWindow();
}

void EnterHogWindowMediator::fillPrice() {
    const auto& room = _view->playRoomProfile();
    const int32_t cost = room->energyCost();
    const int32_t discount = cost - requiredEnergy();
    if (UITextField* text = _view->energyCost()) text->setText(std::to_string(cost));
    if (UITextField* text = _view->energyBonus()) {
        text->setVisible(discount > 0);
        text->setText(discount > 0 ? "-" + std::to_string(discount) : "");
    }
    const auto level = room->skillLevelAsset();
    const bool keys = room->roomAsset()->unlockKey() && level && level->keysCount() > 0;
    if (UITextField* text = _view->keysCount()) {
        text->setVisible(keys);
        text->setText(keys ? std::to_string(level->keysCount()) : "");
    }
    if (UITextField* title = _view->keysTitle()) {
        title->setVisible(keys);
        if (keys) localise(title, "window_enter_hog/keys/text");
    }
}

void EnterHogWindowMediator::btn_start_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(START_SOUND);
    const auto room = _view->playRoomProfile();
    const int32_t required = requiredEnergy();
    if (_health && _health->health() < required) {
        platform::core::Log::info("window_enter_hog: " + room->roomName() + " needs " +
                                  std::to_string(required) + " energy, the player has " +
                                  std::to_string(_health->health()) + "; the food shop is not built yet");
        return;
    }
    const auto level = room->skillLevelAsset();
    const auto& key = room->roomAsset()->unlockKey();
    if (key && level && level->keysCount() > 0) {
        const int32_t owned = _items ? _items->getItemCount(*key) : 0;
        if (owned < level->keysCount()) {
            platform::core::Log::info("window_enter_hog: " + room->roomName() + " needs " +
                                      std::to_string(level->keysCount()) + " of " + *key +
                                      ", the player has " + std::to_string(owned) +
                                      "; the find window is not built yet");
            return;
        }
        _items->useItem(*key, level->keysCount());
    }
    if (room->gameMode().isMinigame())
        _ntfMinigameOpen->dispatch(room);
    else
        _ntfMapRoomOpen->dispatch(room);
    closeWindow();
}

void EnterHogWindowMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // The next opening builds a fresh registry.
    if (injector()->hasMapping<PowerUPs>()) injector()->unmap<PowerUPs>();
    closeWindow();
}

}  // namespace game
