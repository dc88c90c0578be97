#pragma once

#include <memory>

#include "game/view/windows/BaseWindowMediator.h"

namespace game {

class Buffs;
class EnterHogWindowView;
class FriendsController;
class ItemsController;
class NtfMapRoomOpen;
class NtfMinigameOpen;
class SocialBuffs;
class UIButton;
class UserHealth;

// Fills the enter window (the room's name, the entry's energy with its discount, the key
// items the room's level asks for) and starts the room. The start button checks the
// energy against the very amount the opening spends, then the keys (using them up when
// there are enough), and hands the room to the opening of its kind (a mini-game or a
// room) before the window closes; short of energy or keys it says so in the log and the
// window stays. The close button drops the room's power-up registry.
class EnterHogWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* START_SOUND = "app:/common/sounds/sounds/Click.mp3";

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;

    // The energy the entry costs now: what the start button asks and the opening spends.
    int32_t requiredEnergy() const;

protected:
    void completed() override;

private:
    void fillPrice();
    void btn_start_onClick(UIButton*);
    void btn_close_onClick(UIButton*);

    std::shared_ptr<EnterHogWindowView> _view;
    std::shared_ptr<NtfMapRoomOpen> _ntfMapRoomOpen;
    std::shared_ptr<NtfMinigameOpen> _ntfMinigameOpen;
    // Not every context has them.
    std::shared_ptr<UserHealth> _health;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<FriendsController> _friends;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<SocialBuffs> _socialBuffs;
};

}  // namespace game
