#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/room/OpenedRoom.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Random;
}

namespace game {

class ActorInjector;
class Anomaly;
class Buffs;
class CurrentScreen;
class ErrorReportSender;
class FriendsController;
class IResourceRefer;
class LocalizationController;
class LocationType;
class NtfResourceReferCompleted;
class PlayRoomInfo;
class PlayRoomProfile;
class RoomModeFactories;
class SocialBuffs;
class UserHealth;

// Opens a room from its enter window. A locked room is refused with "Room is locked" and
// nothing is charged. Otherwise the splash comes in with a loading tip drawn from
// "room/hints/tip1", "tip2", ... (none: no text), and once it is in the command, inside
// the change-log case "room_open", spends the entry's energy after the friend's, the
// buffs' and the room's friend-help discounts (never less than nothing) and registers the
// room's info, which loads the room pack and places the items. When the room is built
// it becomes the opened room, its mode's controller is mapped as the RoomController and
// registered, the search list's collection is mapped, and the game goes to the play room.
//
// A room that cannot be built (its pack missing or broken), or whose play cannot start,
// is reported: the energy is given back in the case "room_open_failed", the splash goes
// up again and the game stays where it was.
class OpenRoom : public std::enable_shared_from_this<OpenRoom> {
public:
    virtual ~OpenRoom() = default;

    static constexpr const char* ROOM_OPEN = "room_open";
    static constexpr const char* ROOM_OPEN_FAILED = OpenedRoom::ROOM_OPEN_FAILED;
    static constexpr const char* TIP_KEY = "room/hints/tip";

    // The loading tips, in order: "room/hints/tip" with 1, 2, ... up to the first missing one.
    static std::vector<std::string> tips(const LocalizationController& texts);

    void inject(platform::mvc::Injector& in);
    void execute(const std::shared_ptr<PlayRoomProfile>& profile);

protected:
    // What the kinds of opening change: the curtain's text, the anomaly the statistics
    // name, whether "room_open" closes only after the record's registration, the steps
    // just before the location changes, and the location.
    virtual std::string curtainText() const { return drawTip(); }
    virtual std::string anomalyField() const;
    virtual bool caseHoldsRegistration() const { return false; }
    virtual void beforeLocation() {}
    virtual const LocationType& location() const;
    platform::mvc::Injector& injector() const { return *_injector; }

private:
    std::string drawTip() const;
    void splashIn();
    void registerInfo();
    void roomBuilt(const std::shared_ptr<IResourceRefer>& refer);
    void startPlay(const std::shared_ptr<PlayRoomInfo>& info);
    void failed(const std::string& why, bool reported);

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<ActorInjector> _actorInjector;
    std::shared_ptr<RoomModeFactories> _factories;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<NtfResourceReferCompleted> _ntfReferCompleted;
    std::shared_ptr<platform::core::Random> _random;
    // Not every context has them.
    std::shared_ptr<UserHealth> _health;
    std::shared_ptr<FriendsController> _friends;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<SocialBuffs> _socialBuffs;
    std::shared_ptr<ErrorReportSender> _reports;
    std::shared_ptr<Anomaly> _anomaly;

    std::shared_ptr<PlayRoomProfile> _profile;
    // The command holds the info while it is built (the loader only watches it); the
    // listener of the build holds the command. Once played, the opened room holds it.
    std::shared_ptr<PlayRoomInfo> _info;
    platform::mvc::ScopedConnection _onBuilt;
    platform::mvc::ScopedConnection _onFailed;
};

}  // namespace game
