#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class ActorInjector;
class AssetEnvironmentRoot;
class Assets;
class AudioPlayer;
class CaseAsset;
class CaseItem;
class CaseProjectAssets;
class CaseTableRecord;
class CharacterAssetList;
class CollectionAssetList;
class CommonProjectAssets;
class DataStorage;
class DataStorageTable;
class Environment;
class GameLocation;
class GameLocationAssetList;
class IQuestTask;
class InterviewAssetList;
class InventoryItemAssetList;
class ItemsController;
class NtfCaseCompleted;
class NtfCaseLoaded;
class NtfLocationRequest;
class NtfPlayRoomProfileRequest;
class NtfQuestTaskRequest;
class NtfSideQuestTaskRequest;
class NtfRequestDeferredAssets;
class PlayRoomProfile;
class PlayerReadyLatch;
class Quest;
class QuestAsset;
class QuestAssetList;
class QuestTableRecord;
class QuestTaskAsset;
class QuestTaskState;
class RoomAssetStorage;

// One case of the story. It asks the loader for the case's project file ("<src>/_project.json")
// and builds the case's lists from it, merging its items and collections into the
// common ones; once the player is ready it tells the cases list. Opened as the current
// case (registered), it runs the story: the first quest at the first start, then each
// quest once the one before it, or the one its `unlockAfterId` names, is completed, and
// the case's completion with its last quest. It answers the story's queries.
//
// Quest names that hold ":" (the record keys join names with it) never start.
class CaseProfile : public IActor,
                    public IResourceRefer,
                    public DataSource,
                    public std::enable_shared_from_this<CaseProfile> {
public:
    using Ready = std::function<void()>;

    static constexpr const char* PROJECT = "project";
    static inline const std::string CASE_DONE_MUSIC = "app:/common/sounds/music_theme/NewspaperTheme.mp3";

    // `latch` holds the readiness back until the player is ready; `onReady` is the cases
    // list's count of ready cases.
    CaseProfile(std::shared_ptr<CaseItem> caseItem, std::shared_ptr<PlayerReadyLatch> latch, Ready onReady);
    ~CaseProfile() override;

    void inject(platform::mvc::Injector& in);
    // Opened: the record becomes "active" unless it is "active" or "completed".
    void register_() override;
    // The running quests, the case's locations and room profiles go.
    void remove() override;

    void resourceList(std::vector<ResourceParam>& list) override;
    // Builds the lists. A file that cannot be built counts as a case without data, logged.
    void resourcesComplete(const Items& dictionary) override;

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override;

    // Starts the quests due (see the class comment) and sends NtfCaseLoaded; a case
    // without project data asks for the deferred packs instead.
    void startCase();
    // Unlocks and locks again the items of every quest of the case, in order.
    void unlockForgottenItems(ItemsController& items) const;

    // The rooms and locations the cases list made for this case, removed with it.
    void addRoom(std::shared_ptr<PlayRoomProfile> room);
    void addLocation(std::shared_ptr<GameLocation> location);

    std::string name() const;
    const std::shared_ptr<CaseAsset>& caseAsset() const;
    const std::shared_ptr<CaseItem>& caseItem() const { return _caseItem; }
    // None until the project file is built.
    const std::shared_ptr<CaseProjectAssets>& records() const { return _records; }
    std::shared_ptr<CollectionAssetList> collectionAssetList() const;
    std::shared_ptr<CharacterAssetList> characters() const;
    std::shared_ptr<RoomAssetStorage> roomAssets() const;
    std::shared_ptr<GameLocationAssetList> gameLocationAssets() const;
    std::shared_ptr<InterviewAssetList> dialogAssets() const;
    std::shared_ptr<InventoryItemAssetList> inventoryAssets() const;
    std::shared_ptr<QuestAssetList> questAssetList() const;
    // The quests in configuration order.
    std::vector<std::shared_ptr<QuestAsset>> questAssets() const;

    bool isQuestCompleted(const QuestAsset& quest) const;
    bool isQuestInProgress(const QuestAsset& quest) const;
    // The running task made from that record; none when no running quest has it.
    std::shared_ptr<IQuestTask> getTask(const std::shared_ptr<QuestTaskAsset>& task) const;
    bool taskIsCompleted(const std::shared_ptr<QuestTaskAsset>& task) const;
    bool allTasksCompleted(const QuestAsset& quest) const;
    const QuestTaskState& getTaskState(const QuestAsset& quest,
                                       const std::shared_ptr<QuestTaskAsset>& task) const;
    std::shared_ptr<QuestAsset> getQuestFromTask(const std::shared_ptr<QuestTaskAsset>& task) const;
    // The first running quest, or none.
    std::shared_ptr<Quest> getQuest() const;
    // The running quests: the live list, which a completion changes.
    const std::vector<std::shared_ptr<Quest>>& getActiveQuests() const { return _activeQuests; }

    // Every registered room profile, of every case (a new list each time).
    std::vector<std::shared_ptr<PlayRoomProfile>> rooms() const;
    // The first of those with that room name, or none.
    std::shared_ptr<PlayRoomProfile> getRoom(const std::string& name) const;
    // Every registered location, of every case (a new list each time).
    std::vector<std::shared_ptr<GameLocation>> locations() const;
    // Every registered task of a story quest (a new list each time).
    std::vector<std::shared_ptr<IQuestTask>> tasks() const;
    // The side quests' running tasks: none where no side quests are wired.
    std::vector<std::shared_ptr<IQuestTask>> sideTasks() const;
    // `tasks` followed by `sideTasks`.
    std::vector<std::shared_ptr<IQuestTask>> allActiveTasks() const;

private:
    void build(const platform::core::Value& payload);
    void ready();
    void release();
    // Whether the rules let the quest start now; an `unlockAfterId` that names no quest of
    // the case never does, and is reported once.
    bool isDue(const std::vector<std::shared_ptr<QuestAsset>>& quests, std::size_t index);
    void setQuest(const std::shared_ptr<QuestAsset>& quest);
    void questSignalHandler();
    void complete();
    // Unlocks the quest's unlock items, then locks its lock items.
    static void applyItemLocks(const QuestAsset& quest, ItemsController& items);
    std::shared_ptr<QuestTableRecord> questRecord(const QuestAsset& quest) const;
    std::shared_ptr<Quest> runningQuestOf(const std::shared_ptr<QuestTaskAsset>& task) const;

    std::shared_ptr<CaseItem> _caseItem;
    std::shared_ptr<PlayerReadyLatch> _latch;
    Ready _onReady;

    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<ActorInjector> _actorInjector;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<AudioPlayer> _audioPlayer;
    std::shared_ptr<AssetEnvironmentRoot> _rootScope;
    std::shared_ptr<Environment> _environment;
    // The common data's records (the common data holds the cases list, which holds this case).
    std::shared_ptr<CommonProjectAssets> _commonRecords;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<NtfCaseLoaded> _ntfCaseLoaded;
    std::shared_ptr<NtfCaseCompleted> _ntfCaseCompleted;
    std::shared_ptr<NtfRequestDeferredAssets> _ntfRequestDeferredAssets;
    std::shared_ptr<NtfQuestTaskRequest> _ntfTaskRequest;
    std::shared_ptr<NtfSideQuestTaskRequest> _ntfSideTaskRequest;
    std::shared_ptr<NtfLocationRequest> _ntfLocationRequest;
    std::shared_ptr<NtfPlayRoomProfileRequest> _ntfRoomRequest;

    std::shared_ptr<CaseTableRecord> _record;
    std::shared_ptr<DataStorageTable> _questTable;
    std::shared_ptr<CaseProjectAssets> _records;
    bool _emptyPayload = true;
    bool _released = false;
    std::set<std::string> _reportedUnlocks;
    std::vector<std::shared_ptr<Quest>> _activeQuests;
    std::map<const Quest*, platform::mvc::ScopedConnection> _questSignals;
    std::vector<std::shared_ptr<PlayRoomProfile>> _rooms;
    std::vector<std::shared_ptr<GameLocation>> _locations;
    // The readiness may come after the case is gone.
    platform::core::Liveness _life;
};

}  // namespace game
