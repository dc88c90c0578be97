#include "game/view/windows/room/RoomCompleteWindowMediator.h"

#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/command/room/RoomComplete.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/buffs/BuffTypes.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/data/Statistics.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialBuffs.h"
#include "game/model/social/Talents.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/Formatter.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfClearRoomEffects.h"
#include "game/notify/NtfCloseRoom.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/notify/NtfPlayRoomSkillLevelUp.h"
#include "game/notify/NtfStartRoomCompleteCommand.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/room/anomaly/Anomaly.h"
#include "game/view/room/anomaly/BaseAnomaly.h"
#include "game/view/windows/room/RoomCompleteWindowView.h"
#include "game/view/windows/room/RoomFoundCount.h"
#include "platform/core/Log.h"

namespace game {

namespace {

void localise(UITextField* field, const std::string& key) {
    if (field)
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(field->sharedSelf()), key);
}

void localiseLabel(UIButton* button, const std::string& key) {
    if (!button) return;
    std::weak_ptr<platform::display::DisplayObject> weak = button->sharedSelf();
    LocalizationController::addLocalizationReady(key, [weak](const std::string& text) {
        if (const auto shown = std::dynamic_pointer_cast<UIButton>(weak.lock())) shown->setLabel(text);
    });
}

}  // namespace

void RoomCompleteWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _ntfStartComplete, _ntfSkillLevelUp, _ntfClearRoomEffects, _ntfCloseRoom,
            _ntfGenerateDrop);
    fillIfMapped(in, _openedRoom);
    fillIfMapped(in, _items);
    fillIfMapped(in, _buffs);
    fillIfMapped(in, _friends);
    fillIfMapped(in, _socialBuffs);
    fillIfMapped(in, _score);
    fillIfMapped(in, _anomaly);
}

void RoomCompleteWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_ok_onClick", &RoomCompleteWindowMediator::btn_ok_onClick);
    table.binding("btn_continue_onClick", &RoomCompleteWindowMediator::btn_continue_onClick);
}

void RoomCompleteWindowMediator::completed() {
    BaseWindowMediator::completed();
    const auto params = _view->roomCompleteParams();
    if (!params || !params->roomProfile()) {
        platform::core::Log::error("window_room_complete: no result to show");
        closeWindow();
        return;
    }
    _onSkillLevelUp = _ntfSkillLevelUp->add([this](const auto&) { _levelRose = true; });
    const bool success = params->success();
    PlayRoomProfile& room = *params->roomProfile();
    // Read before the command: it clears the friend's choice.
    const auto level = room.skillLevelAsset();
    const int32_t friendFound =
        _friends && level ? _friends->getTalentReward(Talents::TALENT_FOUND, *level) : 0;
    // The found count and the rewards are those of the level played.
    fill(success);
    _ntfStartComplete->dispatch(params);
    if (success) {
        giveDrops(friendFound);
        room.appendSkillPoints(params->score());
    }
    Statistics::endCase(RoomComplete::caseType(success));
    showWindow();
    if (success) {
        _ntfGenerateDrop->dispatch("exp", 1, PICKUP_LIFE_MS);
        _ntfGenerateDrop->dispatch("cash", 1, PICKUP_LIFE_MS);
    }
}

void RoomCompleteWindowMediator::fill(bool success) {
    const auto& params = _view->roomCompleteParams();
    PlayRoomProfile& room = *params->roomProfile();
    _view->showPanel(success);
    if (UIButton* ok = _view->okButton()) ok->setVisible(success);
    if (UIButton* next = _view->continueButton()) next->setVisible(!success);
    localiseLabel(_view->okButton(), "window_room_complete/btn_ok/text");
    localiseLabel(_view->continueButton(), "window_room_complete/btn_continue/text");
    localise(_view->panelText(success, "label"),
             success ? "window_room_complete/win/text" : "window_room_complete/lose/text");
    const PlayRoomInfo* info = _openedRoom ? _openedRoom->info().get() : nullptr;
    const auto count =
        RoomFoundCount::of(room, info, params->roomScore() ? params->roomScore().get() : _score.get());
    if (UITextField* found = _view->panelText(success, "found_txt"))
        found->setText(Formatter::format(FOUND_FORMAT, found->text(), count.found, count.total));
    if (!success) return;
    const auto level = room.skillLevelAsset();
    if (UITextField* money = _view->panelText(true, "money_txt"))
        money->setText("+" + std::to_string(level ? level->softMoneyReward() : 0));
    if (UITextField* exp = _view->panelText(true, "exp_txt"))
        exp->setText("+" + std::to_string(room.userExperience()));
}

void RoomCompleteWindowMediator::giveDrops(int32_t friendFound) {
    PlayRoomProfile& room = *_view->roomCompleteParams()->roomProfile();
    if (!_items) {
        platform::core::Log::warning("window_room_complete: no items service; " + room.roomName() +
                                     " drops nothing");
        return;
    }
    int32_t bonus = friendFound;
    if (_socialBuffs)
        if (const auto help = _socialBuffs->getBuffForTarget(room.roomName(), Talents::TALENT_FOUND)) {
            ++bonus;
            _socialBuffs->removeBuff(help);
        }
    const auto rare = static_cast<int32_t>(_buffs ? _buffs->getPower(BuffTypes::RARE_ITEM_DROP) : 0);
    if (const auto& rewards = room.roomAsset()->roomRewards()) _items->addDrop(*rewards, rare, bonus);
    if (const auto level = room.skillLevelAsset(); level && level->dropItem())
        _items->addDrop(*level->dropItem(), rare, bonus);
    // The anomaly of the play is active until the room closes.
    const auto anomaly = _anomaly ? _anomaly->activeAnomaly() : nullptr;
    if (const auto record = anomaly ? anomaly->asset() : nullptr; record && record->dropItem())
        _items->addDrop(*record->dropItem(), rare, bonus);
}

void RoomCompleteWindowMediator::close() {
    if (_closing) return;
    _closing = true;
    const bool rose = _levelRose;
    const auto closeRoom = _ntfCloseRoom;
    _ntfClearRoomEffects->dispatch();
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    closeWindow();
    if (!rose) closeRoom->dispatch();
}

void RoomCompleteWindowMediator::btn_ok_onClick(UIButton*) {
    close();
}

void RoomCompleteWindowMediator::btn_continue_onClick(UIButton*) {
    close();
}

void RoomCompleteWindowMediator::destroy() {
    _onSkillLevelUp.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
