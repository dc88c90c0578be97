#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Random;
}

namespace game {

class AnomalyAsset;
class AnomalyAssetList;
class AnomalyStack;
class Buffs;
class DataStorage;
class IGameModeRequire;
class ITrigger;
class NtfGameModeRequireAdded;
class NtfGameModeRequireRemoved;
class NtfGameModeRequireRequest;
class NtfPlaRoomProfileUnlock;
class NtfPlayRoomComplete;
class NtfPlayRoomProfileRequest;
class NtfPlayRoomSkillLevelUp;
class NtfSetAnomalyInRoom;
class PlayRoomCompleteParams;
class QuestTaskRoomAsset;
class RoomAsset;
class RoomGameModAsset;
class RoomGameModAssetList;
class RoomGameModeType;
class RoomSkillLevelAsset;
class RoomSkillLevelAssetList;
class RoomTableRecord;

// The lasting state of one hidden-object room of a case, kept in the room's record of the
// table "room" (key: the case id and the room name): whether it is unlocked, its skill
// level (1 to 5) and points, and the mode and anomaly of its next play. The values of the
// current skill level come from the room's own level list, else from the common one.
//
// Registered as an actor it takes its record (made with the defaults the first time),
// gathers the quest tasks' mode requirements, unlocks itself and answers the requests for
// the rooms' profiles. After a won play it draws the next mode and anomaly from the
// injected random source and takes the play's skill points. Every change of a shown value
// is announced on the property-changed signal.
class PlayRoomProfile : public IActor,
                        public DataSource,
                        public INotifyPropertyChanged,
                        public std::enable_shared_from_this<PlayRoomProfile> {
public:
    static constexpr int32_t MAX_SKILL_LEVEL = 5;

    explicit PlayRoomProfile(std::shared_ptr<RoomAsset> roomAsset);
    ~PlayRoomProfile() override;

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override;

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override;
    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

    std::string roomName() const;
    const std::shared_ptr<RoomAsset>& roomAsset() const { return _roomAsset; }

    // The stored flag; false before the profile is registered.
    bool unlocked() const;
    // Stores true and announces the unlock, the first time only.
    void unlock();

    // 1 to 5; 1 before the profile is registered.
    int32_t skillLevel() const;
    int32_t skillPoints() const;
    // The points the current level needs; 0 without a level record.
    int32_t skillPointsMax() const;
    // The level list the room plays by: its own when it has one, else the common list.
    std::shared_ptr<RoomSkillLevelAssetList> skillLevels() const;
    // The record of the current level: its entry in the room's list, else in the common
    // list; a level that neither holds reads the highest entry there is. None without any.
    std::shared_ptr<RoomSkillLevelAsset> skillLevelAsset() const;
    // The play modes of the current level; none without its record.
    std::shared_ptr<RoomGameModAssetList> skillLevelGameMods() const;
    int32_t energyCost() const;
    // The level's item count less the power of the active "hog_items_decrease" buffs;
    // not bounded below.
    int32_t numItemsToSearch() const;
    int32_t minimalTime() const;
    int32_t addTime() const;
    int32_t userExperience() const;

    // The required mode when one is set, else the stored one.
    const RoomGameModeType& gameMode() const;
    // Stores the required mode when one is set, else `mode`; announces "gameMode".
    void setGameMode(const RoomGameModeType& mode);
    // The anomaly set since start, else the stored one; none for no anomaly.
    const AnomalyStack* gameAnomaly() const;
    // Stores the anomaly (none clears it) and announces "gameAnomaly".
    void setGameAnomaly(const AnomalyStack* anomaly);
    const RoomGameModeType* requireGameMode() const { return _requireGameMode; }
    const std::vector<std::shared_ptr<IGameModeRequire>>& gameModeRequireList() const { return _requireList; }

    // Adds a won play's points; every maximum reached raises the level (up to 5).
    void appendSkillPoints(int32_t points);
    // Draws the mode and the anomaly of the next play after a won one.
    void randomizeGameMode();
    // From the room mode quest task: with a task, hands its record over and evaluates the
    // requirements; without, steps the mode to the next of the level's list.
    void nextGameMode(bool activeTask = false, std::shared_ptr<QuestTaskRoomAsset> taskAsset = nullptr);
    // Whether the mode in force is one the anomaly may appear in.
    bool checkAvailableMode(const AnomalyAsset& anomalyAsset) const;
    // Set when the room has just been won, until the map has centred on it.
    bool isCloseRoom() const { return _closeRoom; }
    void mapCenter() { _closeRoom = false; }

private:
    using ModeEntries = std::vector<std::shared_ptr<RoomGameModAsset>>;

    std::shared_ptr<RoomSkillLevelAsset> levelRecord(int32_t level) const;
    ModeEntries levelModes() const;
    const RoomGameModeType* chooseMode(ModeEntries& entries) const;
    const AnomalyStack* drawAnomaly() const;
    std::shared_ptr<AnomalyAsset> anomalyAsset(const AnomalyStack& anomaly) const;
    bool anomalyAllows(const AnomalyStack& anomaly, const RoomGameModeType& mode) const;
    static bool checkAvailableMode(const AnomalyAsset& anomalyAsset, const RoomGameModeType& mode);
    void raiseLevel();
    void announce(const std::string& property, const platform::core::Value& value);

    void addRequire(const std::shared_ptr<IGameModeRequire>& require);
    void removeRequire(const std::shared_ptr<IGameModeRequire>& require);
    void evaluateRequires();
    void setRequireGameMode(const RoomGameModeType* mode);
    void onProfileRequest(const std::shared_ptr<std::vector<std::shared_ptr<PlayRoomProfile>>>& list);
    void onSetAnomaly(const std::string& roomName, const AnomalyStack* anomaly);
    void onRoomComplete(const std::shared_ptr<PlayRoomCompleteParams>& params);
    bool isThisRoom(const PlayRoomCompleteParams& params) const;

    std::shared_ptr<RoomAsset> _roomAsset;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<RoomSkillLevelAssetList> _commonSkillLevels;
    // The anomaly records of the common configuration (the same the anomaly service reads).
    std::shared_ptr<AnomalyAssetList> _anomalies;
    std::shared_ptr<NtfPlaRoomProfileUnlock> _ntfUnlock;
    std::shared_ptr<NtfPlayRoomSkillLevelUp> _ntfSkillLevelUp;
    std::shared_ptr<NtfGameModeRequireRequest> _ntfRequireRequest;
    std::shared_ptr<NtfGameModeRequireAdded> _ntfRequireAdded;
    std::shared_ptr<NtfGameModeRequireRemoved> _ntfRequireRemoved;
    std::shared_ptr<NtfPlayRoomProfileRequest> _ntfProfileRequest;
    std::shared_ptr<NtfSetAnomalyInRoom> _ntfSetAnomaly;
    std::shared_ptr<NtfPlayRoomComplete> _ntfRoomComplete;

    std::shared_ptr<RoomTableRecord> _record;
    const AnomalyStack* _anomaly = nullptr;
    const RoomGameModeType* _requireGameMode = nullptr;
    int32_t _requireTime = 0;
    bool _requireSet = false;
    bool _forced = false;
    bool _closeRoom = false;
    std::shared_ptr<QuestTaskRoomAsset> _taskAsset;
    std::vector<std::shared_ptr<IGameModeRequire>> _requireList;
    std::vector<platform::mvc::ScopedConnection> _requireTriggers;
    PropertyChangedSignal _propertyChanged;

    platform::mvc::ScopedConnection _onSetAnomaly;
    platform::mvc::ScopedConnection _onProfileRequest;
    platform::mvc::ScopedConnection _onRequireAdded;
    platform::mvc::ScopedConnection _onRequireRemoved;
    platform::mvc::ScopedConnection _onRoomComplete;
    platform::mvc::ScopedConnection _onForcedClear;
};

}  // namespace game
