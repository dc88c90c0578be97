#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowMediator.h"

namespace game {

class Anomaly;
class Buffs;
class FriendsController;
class ItemsController;
class NtfClearRoomEffects;
class NtfCloseRoom;
class NtfGenerateDropItem;
class NtfPlayRoomSkillLevelUp;
class NtfStartRoomCompleteCommand;
class OpenedRoom;
class PlayRoomScore;
class SocialBuffs;
class RoomCompleteWindowView;
class UIButton;

// The result window's work. Once its pack is in it runs the completion (the command
// opens the change-log case of the outcome and, for a won play, pays the soft currency
// and experience); on a win it then gives the drops of the room's rewards and of the
// level played, rolled with the "rare_item_drop" buff and the helping friend's "found"
// bonus (one more when a friend helped the room to find, which that help uses up), and
// adds the play's score to the room's skill points; in either case it then closes the
// change-log case. It shows found of all and, on a win, the level's rewards, and sends
// one experience and one cash pickup as it shows. Its OK (won) and continue (lost)
// buttons clear the room's effects, close the window and send the room back to the map,
// unless the room's skill level rose: then the level-up window that waits behind it
// closes the room.
class RoomCompleteWindowMediator : public BaseWindowMediator {
public:
    static constexpr double PICKUP_LIFE_MS = 500;
    static constexpr const char* FOUND_FORMAT = "%s %d / %d";

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

    bool levelRose() const { return _levelRose; }

protected:
    void completed() override;

private:
    void fill(bool success);
    void giveDrops(int32_t friendFound);
    void close();
    void btn_ok_onClick(UIButton*);
    void btn_continue_onClick(UIButton*);

    std::shared_ptr<RoomCompleteWindowView> _view;
    std::shared_ptr<NtfStartRoomCompleteCommand> _ntfStartComplete;
    std::shared_ptr<NtfPlayRoomSkillLevelUp> _ntfSkillLevelUp;
    std::shared_ptr<NtfClearRoomEffects> _ntfClearRoomEffects;
    std::shared_ptr<NtfCloseRoom> _ntfCloseRoom;
    std::shared_ptr<NtfGenerateDropItem> _ntfGenerateDrop;
    // Not every context has them.
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<FriendsController> _friends;
    std::shared_ptr<SocialBuffs> _socialBuffs;
    std::shared_ptr<Anomaly> _anomaly;
    std::shared_ptr<PlayRoomScore> _score;

    bool _levelRose = false;
    bool _closing = false;
    platform::mvc::ScopedConnection _onSkillLevelUp;
};

}  // namespace game
