#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Clock;
}
namespace platform::runtime {
class LocalStore;
}

namespace game {

class FriendGlobalAsset;
class PlayRoomCompleteParams;
class RoomSkillLevelAsset;
class SocialController;

// The friends who help in rooms: what the game server knows of each (talent and bonus
// rate), the friend chosen for the next room, and each friend's calls, which the local
// store "rur3" keeps under "friends" (a map from the friend's social-network id to its
// record). A friend helps once a day: a call is counted when the room it helped in is
// completed, and the count goes back to 0 at the first start a day after the call.
//
// The stored map comes back from the device as it was left there: a record whose fields
// do not have their types is left out (and said so in the log once), counts below 0 read
// as 0.
class FriendsController : public IService {
public:
    static constexpr const char* STORE_KEY = "friends";
    static constexpr const char* SET_FRIEND = "setFriend";
    static constexpr const char* FRIENDS_AUTH_KEYS = "friendsAuthKeys";

    // The social friends' ids, set when the game session is captured.
    std::vector<std::string> friendsAuthKeys;
    // "setFriend" on every choice and every clearing, "friendsAuthKeys" when the friends'
    // ids arrive.
    platform::mvc::Signal<std::string> changePropertySignal;

    void inject(platform::mvc::Injector& in);
    // The daily reset of the calls.
    void register_() override;
    void remove() override {}

    // Takes the server's friend entries (`auth_key`, `profile` with `bonus_rate`, `talent`,
    // `level`); stores a record for each social friend the server knows and has no record
    // yet, and describes it for this run.
    void initSocialFriends(const platform::core::Value& data);
    // Takes the social friends' ids and announces "friendsAuthKeys".
    void setFriendsAuthKeys(std::vector<std::string> ids);
    const platform::core::Value& friendsData() const { return _friendsData; }
    const std::vector<std::shared_ptr<FriendGlobalAsset>>& friendsGlobalAssets() const { return _assets; }
    // The server entry of that id, or absent.
    platform::core::Value getFriendData(const std::string& authKey) const;
    std::shared_ptr<FriendGlobalAsset> getFriendAsset(const std::string& id) const;

    // Chooses the friend (none when it has no record) and announces it.
    void setSelectedFriend(const std::string& id);
    // The chosen friend while it may still be called; a choice of a friend who may not is
    // cleared on the way.
    std::shared_ptr<FriendGlobalAsset> getSelectedFriend();
    void resetSelectFriend();
    bool friendCanBeCalled(const std::string& id) const;
    void friendCalled(const std::string& id);
    int32_t getFriendPriority(const std::string& id) const;

    // The chosen friend's bonus of the talent `name` in a room at the given skill-level
    // row: a share of its soft-currency reward ("money"), of its experience ("exp"), of its
    // energy cost ("energy") by the friend's bonus rate, cut to a whole number; 1 for
    // "found"; 0 without a chosen friend of that talent.
    int32_t getTalentReward(const std::string& name, const RoomSkillLevelAsset& roomLevel);
    // After a completed room: the chosen friend's call is counted and the choice cleared.
    void roomCompleted(const std::shared_ptr<PlayRoomCompleteParams>& params);

private:
    struct Record {
        std::string id;
        std::string displayName;
        double bonusRate = 0;
        double lastCall = 0;
        int32_t calledCount = 0;
        int32_t callMaxCount = 1;
        bool selected = false;
        int32_t priority = 0;
        std::string talent;

        platform::core::Value toValue() const;
    };

    platform::runtime::LocalStore& store() const;
    // The stored map, or absent when there is none or it is no map.
    platform::core::Value storedMap() const;
    // The readable records, in stored order.
    std::vector<Record> records() const;
    std::optional<Record> record(const std::string& id) const;
    std::optional<Record> read(const std::string& id, const platform::core::Value& stored) const;
    void put(const Record& record);
    void flush();

    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<SocialController> _social;
    mutable std::shared_ptr<platform::runtime::LocalStore> _store;
    platform::core::Value _friendsData = platform::core::Value::list();
    std::vector<std::shared_ptr<FriendGlobalAsset>> _assets;
    // Unreadable records (by id) and an unreadable map, once reported.
    mutable std::set<std::string> _reported;
    mutable bool _reportedMap = false;
};

}  // namespace game
