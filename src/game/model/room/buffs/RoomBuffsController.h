#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/dataStorage/DataSource.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Clock;
class Random;
}  // namespace platform::core

namespace game {

class DataStorage;
class FriendsController;
class Gift;
class ItemsController;
class NtfGenerateDropItem;
class RoomBuffsFriendsTableRecord;
class RoomBuffsTableRecord;
class ServerAPI;
class UserExpirience;
class UserSoftCurrencyValue;

// Helping friends on their maps, rationed: a number of visits a day for all friends
// together and five helps a day for each friend. The allowances live in the record tables
// "room_buff" (the player's own row, ["me"]) and "room_buff_friend" (one row per friend),
// and are renewed at the first start of a later day. A help sends the friend a present
// through the game server and pays the helper a little experience and soft money.
// Decor presents received from friends wait in a queue until they are spent.
class RoomBuffsController : public IService, public DataSource {
public:
    static constexpr int32_t BUFFS_PER_FRIEND = 5;
    static constexpr int32_t VISITS_PER_DAY = 5;
    static constexpr const char* FRIEND_HELP = "friend_help";
    static constexpr const char* DECOR_BUFF = "decor_buff";
    static constexpr const char* AVAILABLE_BUFF_COUNT = "availableBuffCount";
    static constexpr const char* FRIEND_VISIT_COUNT = "friendVisitCount";
    // The activators a decor help presents: a friend up to level 2 gets one of the first three.
    static constexpr std::array<std::string_view, 7> DECOR_ACTIVATORS = {
        "activ_tokens", "activ_dictaphone", "activ_notepad",  "activ_eraser",
        "activ_ruler",  "activ_sharpener",  "activ_gluestick"};

    void inject(platform::mvc::Injector& in);
    // Loads or makes the player's row and renews the allowances on a new day, once the
    // record tables are ready.
    void register_() override;
    void remove() override;

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override { return {"me"}; }

    // False, with nothing sent or paid, when no help for that friend is left today.
    bool setBuffToRoom(const std::string& friendId, const std::string& roomId);
    bool setBuffToDecor(const std::string& friendId, const std::string& decorId);
    bool hasBuffForVisit(const std::string& friendId);
    void visitFriend(const std::string& friendId);
    // The helps left today for the friend, never below 0.
    int32_t availableBuffCount(const std::string& friendId);
    void setAvailableBuffCount(const std::string& friendId, const std::string& roomId);
    std::vector<std::string> getBuffedRoom(const std::string& friendId);

    int32_t friendVisitCount() const;
    void setFriendVisitCount(int32_t value);
    double lastVisitDate() const;
    void setLastVisitDate(double epochMs);

    void addDecorGift(const std::shared_ptr<Gift>& gift);
    std::vector<std::string> getDecorGiftsList() const;
    // Credits every queued decor present to the inventory and takes it, each in a
    // "gift_charge" case, and empties the queue.
    void spendGifts();

    // "availableBuffCount" or "friendVisitCount".
    platform::mvc::Signal<std::string> propertyChangedSignal;

private:
    void renew();
    std::shared_ptr<RoomBuffsFriendsTableRecord> friendRecord(const std::string& friendId) const;
    void emptyListsOf(const std::vector<std::string>& friendIds);
    void payHelp(const std::string& friendId, const std::string& id);

    // The player's profile may start after the controller is made: its parts are asked
    // for when a help pays.
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<FriendsController> _friends;
    std::shared_ptr<ServerAPI> _server;
    std::shared_ptr<NtfGenerateDropItem> _ntfGenerateDropItem;
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<RoomBuffsTableRecord> _record;
    std::vector<std::shared_ptr<Gift>> _decorGifts;
    // The renewal ran in this start: the friends that arrive later get their lists emptied,
    // each once (those emptied are kept).
    bool _renewed = false;
    std::set<std::string> _emptied;
    platform::mvc::ScopedConnection _friendsArrived;
    platform::mvc::ScopedConnection _storageReady;
};

}  // namespace game
