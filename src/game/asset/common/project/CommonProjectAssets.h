#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetEnvironment.h"
#include "platform/core/Value.h"

namespace platform::mvc {
class Injector;
}

namespace game {

class AnomalyAssetList;
class BankAssetList;
class BuffAssetList;
class CaseAssetList;
class CaseProjectAssets;
class CollectionAssetList;
class ComfortLevelsList;
class DailyQuestAssetList;
class DecorAssetList;
class GameEventsAssetList;
class InterviewAssetList;
class InventoryAsset;
class MarathonAsset;
class MinigameHexagonAssetList;
class MinigamePairAssetList;
class PhoneContactAssetList;
class PlayRoomScoreAsset;
class PlayRoomZoomAsset;
class PlayerProfileAsset;
class ProjectSettingsAsset;
class RepeatedQuestAssetList;
class RepeatedQuestConfigs;
class RoomAdSettings;
class RoomSkillLevelAssetList;
class SideQuestsAssetList;
class SnetchenAssetList;
class SpecialOfferAssetList;
class StatAssetList;
class SubtitlesAssetList;
class TutorialAssetList;
class UserLevelingAsset;

// The records of the common project file, built in one pass from its payload in the
// order the game relies on (the character quests join the side quests right after
// them). A record that fails to build ends the pass with an Error naming the file and
// the section; a section of the wrong shape fails the same way before it is read.
class CommonProjectAssets {
public:
    using Value = platform::core::Value;

    // `scope` is the file's scope, root "common" (see ProjectFile::scopeFor).
    CommonProjectAssets(std::shared_ptr<AssetEnvironment> scope, const Value& payload,
                        const std::string& file = "common/_project.json");

    // Registers the records that services take from the container as values: the
    // levels and the anomalies first (the cases service and its rooms read them when it is made), the
    // sections and the stats once the cases service is there.
    void registerLevelValues(platform::mvc::Injector& in) const;
    void registerValues(platform::mvc::Injector& in) const;
    // Merges a case's items and collections into the common lists: a name already known
    // keeps its common (or earlier case's) record.
    void mergeCase(const CaseProjectAssets& caseAssets) const;

    const std::shared_ptr<AssetEnvironment>& scope() const { return _scope; }
    const std::shared_ptr<PhoneContactAssetList>& phoneContactAssetList() const { return _phoneContacts; }
    const std::shared_ptr<CaseAssetList>& caseAssetList() const { return _cases; }
    const std::shared_ptr<GameEventsAssetList>& gameEventsAssetList() const { return _events; }
    // The side quests, the character quests merged into them.
    const std::shared_ptr<SideQuestsAssetList>& sideQuestsAssetList() const { return _sideQuests; }
    const std::shared_ptr<RepeatedQuestAssetList>& repeatedQuestAssetList() const { return _repeatedQuests; }
    const std::shared_ptr<DailyQuestAssetList>& dailyQuestAssetList() const { return _dailyQuests; }
    // The side interviews.
    const std::shared_ptr<InterviewAssetList>& interviewAssetList() const { return _interviews; }
    const std::shared_ptr<SubtitlesAssetList>& subtitlesAssetList() const { return _subtitles; }
    const std::shared_ptr<MarathonAsset>& marathonAsset() const { return _marathon; }
    const std::shared_ptr<StatAssetList>& statAssetsList() const { return _stats; }
    const std::shared_ptr<TutorialAssetList>& tutorialAssetList() const { return _tutorials; }
    const std::shared_ptr<BuffAssetList>& buffAssetList() const { return _buffs; }
    const std::shared_ptr<BankAssetList>& bankAssetList() const { return _bank; }
    const std::shared_ptr<InventoryAsset>& inventoryAsset() const { return _inventory; }
    const std::shared_ptr<CollectionAssetList>& collectionAsset() const { return _collections; }
    const std::shared_ptr<SnetchenAssetList>& snetchenAssetList() const { return _snetchen; }
    const std::shared_ptr<AnomalyAssetList>& anomalyAssetList() const { return _anomalies; }
    const std::shared_ptr<MinigamePairAssetList>& minigamePairAssetList() const { return _pairGames; }
    const std::shared_ptr<MinigameHexagonAssetList>& minigameHexagonAssetList() const {
        return _hexagonGames;
    }
    const std::shared_ptr<DecorAssetList>& decorAssetList() const { return _decor; }
    const std::shared_ptr<SpecialOfferAssetList>& specialOfferAssetList() const { return _offers; }
    const std::shared_ptr<ComfortLevelsList>& comfortLevelsList() const { return _comfortLevels; }
    const std::shared_ptr<UserLevelingAsset>& userLevelingAsset() const { return _leveling; }
    const std::shared_ptr<RoomSkillLevelAssetList>& roomSkillLevelAssetList() const {
        return _roomSkillLevels;
    }
    const std::shared_ptr<RepeatedQuestConfigs>& repeatedQuestConfigs() const {
        return _repeatedQuestConfigs;
    }
    const std::shared_ptr<PlayerProfileAsset>& playerProfileAsset() const { return _playerProfile; }
    const std::shared_ptr<PlayRoomScoreAsset>& playRoomScoreAsset() const { return _playRoomScore; }
    const std::shared_ptr<PlayRoomZoomAsset>& playRoomZoomAsset() const { return _playRoomZoom; }
    const std::shared_ptr<ProjectSettingsAsset>& projectSettingsAsset() const { return _settings; }
    const std::shared_ptr<RoomAdSettings>& roomAdSettings() const { return _roomAdSettings; }

private:
    std::shared_ptr<AssetEnvironment> _scope;
    std::shared_ptr<PhoneContactAssetList> _phoneContacts;
    std::shared_ptr<CaseAssetList> _cases;
    std::shared_ptr<GameEventsAssetList> _events;
    std::shared_ptr<SideQuestsAssetList> _sideQuests;
    std::shared_ptr<RepeatedQuestAssetList> _repeatedQuests;
    std::shared_ptr<DailyQuestAssetList> _dailyQuests;
    std::shared_ptr<InterviewAssetList> _interviews;
    std::shared_ptr<SubtitlesAssetList> _subtitles;
    std::shared_ptr<MarathonAsset> _marathon;
    std::shared_ptr<StatAssetList> _stats;
    std::shared_ptr<TutorialAssetList> _tutorials;
    std::shared_ptr<BuffAssetList> _buffs;
    std::shared_ptr<BankAssetList> _bank;
    std::shared_ptr<InventoryAsset> _inventory;
    std::shared_ptr<CollectionAssetList> _collections;
    std::shared_ptr<SnetchenAssetList> _snetchen;
    std::shared_ptr<AnomalyAssetList> _anomalies;
    std::shared_ptr<MinigamePairAssetList> _pairGames;
    std::shared_ptr<MinigameHexagonAssetList> _hexagonGames;
    std::shared_ptr<DecorAssetList> _decor;
    std::shared_ptr<SpecialOfferAssetList> _offers;
    std::shared_ptr<ComfortLevelsList> _comfortLevels;
    std::shared_ptr<UserLevelingAsset> _leveling;
    std::shared_ptr<RoomSkillLevelAssetList> _roomSkillLevels;
    std::shared_ptr<RepeatedQuestConfigs> _repeatedQuestConfigs;
    std::shared_ptr<PlayerProfileAsset> _playerProfile;
    std::shared_ptr<PlayRoomScoreAsset> _playRoomScore;
    std::shared_ptr<PlayRoomZoomAsset> _playRoomZoom;
    std::shared_ptr<ProjectSettingsAsset> _settings;
    std::shared_ptr<RoomAdSettings> _roomAdSettings;
};

}  // namespace game
