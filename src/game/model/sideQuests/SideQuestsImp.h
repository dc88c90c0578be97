#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/sideQuests/SideQuests.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Random;
}

namespace game {

class ActorInjector;
class CaseProfile;
class CommonAssets;
class DailyQuestAsset;
class DailyQuestTimerImp;
class DataStorage;
class ItemsController;
class NtfCaseLoaded;
class NtfDailyQuestTimerCompleted;
class NtfLocationRequest;
class NtfNewEventStarted;
class NtfQuestCompleted;
class NtfSideQuestTaskRequest;
class QuestTaskState;
class QuestTableRecord;
class RepeatedQuestAsset;
class RepeatedQuestConfigs;
class SideQuestAsset;

// The quests beside the story. Side and character quests start when what unlocks them is
// done (a side quest, a story quest, a game event); repeated quests start again in
// another room each time they are done; daily quests are drawn one grade after the
// other (1 to MAX_GRADE) and all reset each morning when the DailyQuestTimer runs out.
// The quest work starts with the first case load.
class SideQuestsImp : public SideQuests, public IService {
public:
    static constexpr int MAX_GRADE = 3;
    static constexpr const char* SIDE_CASE = "side_case";

    void inject(platform::mvc::Injector& in);
    void register_() override;
    // Every running quest leaves; nothing is stored.
    void remove() override;

    const std::vector<std::shared_ptr<Quest>>& getActiveQuests() const override { return _active; }
    std::vector<std::shared_ptr<QuestAsset>> questAssets() const override;
    std::string firstUnlockedSide() const override { return _firstUnlockedSide; }
    bool isQuestInProgress(const QuestAsset& quest) const override;
    bool isQuestCompleted(const QuestAsset& quest) const override;
    bool allTasksCompleted(const QuestAsset& quest) const override;
    bool taskIsCompleted(const std::shared_ptr<QuestTaskAsset>& task) const override;
    std::shared_ptr<IQuestTask> getTask(const std::shared_ptr<QuestTaskAsset>& task) const override;
    std::shared_ptr<QuestAsset> getQuestFromTask(const std::shared_ptr<QuestTaskAsset>& task) const override;
    std::string repeatedRoomId(const std::shared_ptr<QuestTaskAsset>& task) const override;

    const QuestTaskState& getTaskState(const QuestAsset& quest,
                                       const std::shared_ptr<QuestTaskAsset>& task) const;
    std::shared_ptr<Quest> getQuestFromAsset(const QuestAsset& quest) const;
    // Asked afresh at each call: every registered side task answers.
    std::vector<std::shared_ptr<IQuestTask>> tasks() const;
    int dailyGrade() const { return _grade; }

private:
    void firstCaseLoad();
    bool loadCheck(const SideQuestAsset& quest) const;
    bool storyCompleted(const std::string& storyId) const;
    bool dailyCheck(const DailyQuestAsset& quest) const;
    void onQuestCompleted(const std::shared_ptr<Quest>& quest);
    void onEventStarted(const std::string& eventId);
    void startQuest(const std::shared_ptr<QuestAsset>& quest);
    void startRepeated(const std::shared_ptr<RepeatedQuestAsset>& quest, const std::string& lastRoom = "");
    bool chooseRoom(RepeatedQuestAsset& quest, const std::string& lastRoom);
    std::string collectionItemFor(const std::string& room) const;
    void restartRepeated(const std::shared_ptr<Quest>& quest);
    void resumeDaily();
    void drawDaily();
    void startDailyChain();
    void dailyReset();
    void leave(const std::shared_ptr<Quest>& quest, bool reject);
    std::shared_ptr<QuestTableRecord> sideRecord(const QuestAsset& quest) const;
    std::vector<std::shared_ptr<SideQuestAsset>> sideList() const;
    std::vector<std::shared_ptr<RepeatedQuestAsset>> repeatedList() const;
    std::vector<std::shared_ptr<DailyQuestAsset>> dailyList() const;
    std::shared_ptr<CommonAssets> common() const;

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<DataStorage> _dataStorage;
    // The common data holds this service: held weakly, both can go.
    std::weak_ptr<CommonAssets> _common;
    std::shared_ptr<ActorInjector> _actors;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<NtfCaseLoaded> _ntfCaseLoaded;
    std::shared_ptr<NtfQuestCompleted> _ntfQuestCompleted;
    std::shared_ptr<NtfDailyQuestTimerCompleted> _ntfDailyCompleted;
    std::shared_ptr<NtfNewEventStarted> _ntfEventStarted;
    std::shared_ptr<NtfSideQuestTaskRequest> _ntfTaskRequest;
    std::shared_ptr<NtfLocationRequest> _ntfLocationRequest;

    std::vector<std::shared_ptr<Quest>> _active;
    std::shared_ptr<DailyQuestTimerImp> _timer;
    int _grade = 1;
    bool _dailyStarted = false;
    std::string _firstUnlockedSide;
    platform::mvc::ScopedConnection _caseLoaded;
    platform::mvc::ScopedConnection _questCompleted;
    platform::mvc::ScopedConnection _dailyCompleted;
    platform::mvc::ScopedConnection _eventStarted;
};

}  // namespace game
