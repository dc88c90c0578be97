#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/model/room/IPlayRoomInfo.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Random;
}

namespace game {

class AnomalyStack;
class Assets;
class IRoomItemsContainer;
class PlayRoomItemInfo;
class PlayRoomItemType;
class PlayRoomProfile;
class RoomGameModeType;

// The room being opened and played: its profile, the mode and anomaly it had when the
// info was made, and the items chosen for this play. Registered, it asks the loader for
// the room pack (the record's "src", a keyframe zip under "room"); when the pack is in
// it scans "origin" of the movie "Room_Interiere", places the chosen items and sends
// NtfResourceReferCompleted with itself.
//
// A pack without that movie or child fails with an Error naming the pack and the symbol
// (the loader reports it); before that the failure goes to `failedSignal`, so whoever
// registered the info can recover.
class PlayRoomInfo final : public IActor,
                           public IResourceRefer,
                           public IPlayRoomInfo,
                           public std::enable_shared_from_this<PlayRoomInfo> {
public:
    static constexpr const char* ROOM_ALIAS = "room";
    static constexpr const char* ROOM_MOVIE = "Room_Interiere";
    static constexpr const char* ITEM_CONTAINER = "origin";

    using Items = std::vector<std::shared_ptr<PlayRoomItemInfo>>;
    using FailedSignal = platform::mvc::Signal<const std::string&>;

    explicit PlayRoomInfo(std::shared_ptr<PlayRoomProfile> roomProfile);
    ~PlayRoomInfo() override;

    void inject(platform::mvc::Injector& in);
    void register_() override;
    // Withdraws the request and drops the profile, the mode and the anomaly.
    void remove() override;

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const IResourceRefer::Items& dictionary) override;

    const std::shared_ptr<PlayRoomProfile>& roomProfile() const { return _roomProfile; }
    // None once removed.
    const RoomGameModeType* mode() const { return _mode; }
    const AnomalyStack* anomaly() const { return _anomaly; }
    // None until the pack is in.
    const std::shared_ptr<IRoomItemsContainer>& container() const { return _container; }
    FailedSignal& failedSignal() { return _failed; }
    const std::string& error() const { return _error; }

    Items items() const;
    Items getItems(const PlayRoomItemType& type) const;
    std::vector<std::shared_ptr<IPlayRoomItemInfo>> allItems() const override;
    Items availableItems() const;
    Items visibleItems() const;
    // The first available item of the same name with another number, or none.
    std::shared_ptr<PlayRoomItemInfo> getSameItem(const PlayRoomItemInfo& item) const;
    void addToVisible(const std::shared_ptr<PlayRoomItemInfo>& item);
    void changeVisibleItem(const std::shared_ptr<PlayRoomItemInfo>& item);

private:
    void build(const IResourceRefer::Items& dictionary);
    [[noreturn]] void fail(const std::string& message);

    std::shared_ptr<PlayRoomProfile> _roomProfile;
    const RoomGameModeType* _mode;
    const AnomalyStack* _anomaly;
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<IRoomItemsContainer> _container;
    std::string _src;
    std::string _error;
    FailedSignal _failed;
};

}  // namespace game
