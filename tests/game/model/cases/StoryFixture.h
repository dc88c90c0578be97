#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../profile/ProfileFixture.h"
#include "StoryNotifications.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/application/CaseConfig.h"
#include "game/application/InterviewConfig.h"
#include "game/asset/common/cases/CaseAsset.h"
#include "game/asset/common/cases/CaseAssetList.h"
#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/cases/QuestAssetList.h"
#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/cases/QuestTaskAssetList.h"
#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/model/cases/CaseItem.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/CaseState.h"
#include "game/model/cases/CasesList.h"
#include "game/model/cases/PlayerReadyLatch.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/cases/quest/QuestState.h"
#include "game/model/cases/quest/tasks/QuestTaskBase.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/model/dataStorage/table/CaseTableRecord.h"
#include "game/model/dataStorage/table/DataStorageTable.h"
#include "game/model/dataStorage/table/LocationTableRecord.h"
#include "game/model/dataStorage/table/QuestTableRecord.h"
#include "game/model/dataStorage/table/QuestTaskTableRecord.h"
#include "game/model/location/GameLocation.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/sideQuests/SideQuests.h"
#include "game/notify/NtfCaseCompleted.h"
#include "game/notify/NtfCaseLoaded.h"
#include "game/notify/NtfCaseSectionStatusChanged.h"
#include "game/notify/NtfGameModeRequireAdded.h"
#include "game/notify/NtfGameModeRequireRemoved.h"
#include "game/notify/NtfGameModeRequireRequest.h"
#include "game/notify/NtfLocationReadyToOpen.h"
#include "game/notify/NtfLocationRequest.h"
#include "game/notify/NtfMapRoomSelected.h"
#include "game/notify/NtfPlaRoomProfileUnlock.h"
#include "game/notify/NtfPlayRoomClosed.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "game/notify/NtfPlayRoomOpened.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfPlayRoomSkillLevelUp.h"
#include "game/notify/NtfQuestCompleted.h"
#include "game/notify/NtfQuestStarted.h"
#include "game/notify/NtfQuestTaskBegun.h"
#include "game/notify/NtfQuestTaskCompleted.h"
#include "game/notify/NtfQuestTaskStatusChanged.h"
#include "game/notify/NtfReadyChangeCase.h"
#include "game/notify/NtfRequestDeferredAssets.h"
#include "game/notify/NtfRoomInited.h"
#include "game/notify/NtfSetAnomalyInRoom.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/mvc/MediatorMap.h"

namespace storytest {

using Strings = std::vector<std::string>;

// The common project file of the story tests: two cases, the items their quests unlock,
// lock and give, the player's room rule "level" 3, and the daily login chain after 1.2.
inline const char* const COMMON = R"({"data": {
  "town": [{"name": "first_town"}],
  "case": [{"name": "case_1", "src": "harbour"}, {"name": "case_2", "src": "observatory"}],
  "playerProfile": {"health": 60, "softCurrency": 500, "hardCurrency": 20,
                    "playerRoomOpenType": "level", "playerRoomOpenValue": "3"},
  "userLevel": [{"name": "1", "experience": 50}, {"name": "2", "experience": 100},
                {"name": "3", "experience": 150}, {"name": "4", "experience": 200}],
  "marathon": {"showAfterQuest": ["1.2"]},
  "item": [
    {"name": "soft", "image": "items/soft.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "hard", "image": "items/hard.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "coffee", "image": "items/coffee.png", "limit": 10},
    {"name": "pier_key", "image": "items/pier_key.png", "locked": true},
    {"name": "captain_log", "image": "items/captain_log.png"},
    {"name": "map_piece", "image": "items/map_piece.png", "limit": 10}
  ]
}})";

// The harbour: 1.1 first; 1.2 after it and 1.3 beside it (after 1.1); 1.9 waits for a quest
// the case does not have; 1.4, the last, after 1.2. Its locations open on 1.1's start,
// 1.1's completion and 1.2's completion; "docks" has no trigger and names a room that
// does not exist.
inline const char* const HARBOUR = R"({"data": {
  "character": [{"name": "anna", "characterSource": "chars/anna.zip"}],
  "item": [{"name": "shell_1", "image": "items/shell_1.png"}],
  "collection": [{"name": "harbour_shells", "itemID": ["shell_1"]}],
  "room": [
    {"name": "pier", "roomSkillLevel": [{"name": "1", "enterCost": 6,
                                         "gameMode": [{"name": "words"}, {"name": "night"}]}]},
    {"name": "warehouse", "roomSkillLevel": [{"name": "1", "enterCost": 8,
                                              "gameMode": [{"name": "words"}, {"name": "shadows"}]}]}
  ],
  "gameLocation": [
    {"name": "pier", "roomProfile": ["pier"], "onEvent": {"type": "quest", "status": "started", "value": "1.1"}},
    {"name": "warehouse", "roomProfile": ["warehouse"],
     "onEvent": {"type": "quest", "status": "completed", "value": "1.1"}},
    {"name": "docks", "roomProfile": ["pier", "warehouse", "ghost_room"]},
    {"name": "lighthouse", "roomProfile": ["warehouse"],
     "onEvent": {"type": "quest", "status": "completed", "value": "1.2"}}
  ],
  "quest": [
    {"name": "1.1", "rewardMoney": "150.7", "rewardExp": "x", "unlockItem": [{"name": "pier_key"}],
     "lockItem": [{"name": "captain_log"}], "questReward": [{"itemID": "coffee", "count": 2}],
     "task": [{"name": "t1", "type": "room", "roomID": "pier", "rewardID": "map_piece"},
              {"name": "t2", "type": "anyroom"}]},
    {"name": "1.2", "task": [{"name": "t1", "type": "room", "roomID": "warehouse"}]},
    {"name": "1.3", "unlockAfterId": "1.1", "task": [{"name": "t1", "type": "collection", "collectionID": "harbour_shells"}]},
    {"name": "1.9", "unlockAfterId": "7.7", "task": [{"name": "t1", "type": "anyroom"}]},
    {"name": "1.4", "unlockAfterId": "1.2", "task": [{"name": "t1", "type": "room", "roomID": "pier"}]}
  ]
}})";

// The observatory: one quest, whose start opens the dome, and a location that waits for
// any quest started after 1.9.
inline const char* const OBSERVATORY = R"({"data": {
  "character": [{"name": "ilya", "characterSource": "chars/ilya.zip"}],
  "room": [{"name": "dome", "roomSkillLevel": [{"name": "1", "enterCost": 5, "gameMode": [{"name": "words"}]}]}],
  "gameLocation": [
    {"name": "dome", "roomProfile": ["dome"], "onEvent": {"type": "quest", "status": "started", "value": "2.1"}},
    {"name": "garden", "roomProfile": ["dome"], "onEvent": {"type": "quest", "status": "started", "value": "1.9"}}
  ],
  "quest": [{"name": "2.1", "task": [{"name": "t1", "type": "room", "roomID": "dome"}]}]
}})";

// The story over the player state: the case and interview wiring as the game configures
// it, the room notifications, and the common data of COMMON, built on `start()`. The
// cases' project files are handed in by `deliver`, the player is made ready by `ready()`.
struct StoryFixture : profiletest::ProfileFixture {
    StoryFixture();
    ~StoryFixture() override;
    std::shared_ptr<platform::mvc::CommandMap> commandMap;
    std::shared_ptr<platform::mvc::MediatorMap> mediatorMap;
    std::vector<std::string> told;

    void SetUp() override;

    void TearDown() override;

    std::shared_ptr<game::CasesList> cases();
    std::shared_ptr<game::CaseProfile> caseNamed(const std::string& name);
    // The case's project file as the loader hands it in ("" for a file that could not be had).
    void deliver(const std::string& name, const std::string& json);
    // The common data, both cases' files and the player: the first case opens.
    void startStory(const std::string& harbour = HARBOUR, const std::string& observatory = OBSERVATORY);
    static void ready();

    std::shared_ptr<game::CaseProfile> current();
    std::shared_ptr<game::Quest> running(const std::string& quest);
    Strings runningNames();
    // Every task of the running quest done, then the player's claim.
    void finish(const std::string& quest);
    std::shared_ptr<game::GameLocation> location(const std::string& name);
    Strings activeLocations();

    // Records as the store holds them.
    template <class Record>
    std::shared_ptr<Record> recordOf(const game::DataTableType& table,
                                     std::vector<platform::core::Value> key) {
        return std::static_pointer_cast<Record>(
            in.getInstance<game::DataStorage>()->getTable(table)->getRecord(key));
    }
    std::string questState(const std::string& caseName, const std::string& quest);
    std::string caseState(const std::string& caseName);
    void setQuestState(const std::string& caseName, const std::string& quest, const std::string& state);

    // The notifications of the story, as "NtfName payload" lines into `told`.
    void listen();
    Strings takeTold();
};

}  // namespace storytest
