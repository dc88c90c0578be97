/*
 * Builds the typed records of the common project file, hands some of them to the injector, and
 * later folds case data into the shared lists. The constructor does all the reading, checking the
 * shape of each section before building from it. registerLevelValues comes before registerValues,
 * because the cases service needs the levels and anomalies when it is made. mergeCase then adds to
 * the item and collection lists in place, so the order in which cases are merged matters.
 */
#include "game/asset/common/project/CommonProjectAssets.h"

#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/asset/common/bank/BankAssetList.h"
#include "game/asset/common/buffs/BuffAssetList.h"
#include "game/asset/common/cases/CaseAssetList.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/common/events/GameEventsAssetList.h"
#include "game/asset/common/interviews/InterviewAssetList.h"
#include "game/asset/common/interviews/SubtitlesAssetList.h"
#include "game/asset/common/inventory/InventoryAsset.h"
#include "game/asset/common/levels/UserLevelingAsset.h"
#include "game/asset/common/minigames/MinigameHexagonAssetList.h"
#include "game/asset/common/minigames/MinigamePairAssetList.h"
#include "game/asset/common/phoneDialogs/PhoneContactAssetList.h"
#include "game/asset/common/playerRoom/ComfortLevelAsset.h"
#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/asset/common/project/CaseProjectAssets.h"
#include "game/asset/common/project/ProjectFile.h"
#include "game/asset/common/room/RoomAdSettings.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/asset/common/settings/MarathonAsset.h"
#include "game/asset/common/settings/PlayRoomScoreAsset.h"
#include "game/asset/common/settings/PlayRoomZoomAsset.h"
#include "game/asset/common/settings/PlayerProfileAsset.h"
#include "game/asset/common/settings/ProjectSettingsAsset.h"
#include "game/asset/common/sideQuests/DailyQuestAssetList.h"
#include "game/asset/common/sideQuests/RepeatedQuestAssetList.h"
#include "game/asset/common/sideQuests/RepeatedQuestConfigs.h"
#include "game/asset/common/sideQuests/SideQuestsAssetList.h"
#include "game/asset/common/snetchen/SnetchenAssetList.h"
#include "game/asset/common/specialOffer/SpecialOfferAssetList.h"
#include "game/asset/common/stat/StatAssetList.h"
#include "game/asset/common/tutorials/TutorialAssetList.h"
#include "platform/mvc/Injector.h"

namespace game {

namespace {

// Builds the list read from `key` of the payload, once the key has been found to hold
// entries.
template <class List>
std::shared_ptr<List> list(const std::shared_ptr<AssetEnvironment>& scope,
                           const platform::core::Value& payload, const std::string& file,
                           std::string_view key) {
    // Checking here, outside buildSection, lets a wrong shape fail before the list's constructor
    // runs.
    ProjectFile::requireList(payload, key, file);
    std::shared_ptr<List> built;
    // The list gets the whole payload, not the value under the key, and finds its own entries
    // there; the key passed here serves the check and the error text. It must therefore match the
    // key the list reads.
    ProjectFile::buildSection(file, key, [&] { built = std::make_shared<List>(scope, payload); });
    return built;
}

// Builds the record of the one-object section under `key`.
template <class Section>
std::shared_ptr<Section> section(const std::shared_ptr<AssetEnvironment>& scope,
                                 const platform::core::Value& payload, const std::string& file,
                                 std::string_view key) {
    // One-object sections have their own shape check, as they hold a single record and not
    // entries.
    ProjectFile::requireSection(payload, key, file);
    std::shared_ptr<Section> built;
    // Unlike a list, a section record receives just the value under its key, so it cannot see the
    // rest of the payload. A record that needs other keys has to be built by hand, as the
    // constructor does for some.
    ProjectFile::buildSection(file, key, [&] { built = std::make_shared<Section>(scope, payload.get(key)); });
    return built;
}

}  // namespace

CommonProjectAssets::CommonProjectAssets(std::shared_ptr<AssetEnvironment> scope, const Value& payload,
                                         const std::string& file)
    : _scope(std::move(scope)) {
    // The parameter was moved into the member above, so the records are built from the member.
    const auto& env = _scope;
    _phoneContacts = list<PhoneContactAssetList>(env, payload, file, "phoneContact");
    _cases = list<CaseAssetList>(env, payload, file, "case");
    _events = list<GameEventsAssetList>(env, payload, file, "event");
    // The side-quest list takes in the character quests itself.
    ProjectFile::requireList(payload, "sideQuest", file);
    // The list helper below checks just "sideQuest", so this key needs its own check, or a wrong
    // shape would reach the list's constructor unreported.
    ProjectFile::requireList(payload, "characterQuest", file);
    _sideQuests = list<SideQuestsAssetList>(env, payload, file, "sideQuest");
    _repeatedQuests = list<RepeatedQuestAssetList>(env, payload, file, "repeatedQuest");
    _dailyQuests = list<DailyQuestAssetList>(env, payload, file, "dailyQuest");
    _interviews = list<InterviewAssetList>(env, payload, file, "dialog");
    _subtitles = list<SubtitlesAssetList>(env, payload, file, "subtitles");
    // MarathonAsset takes the whole payload, so the section helper, which passes on just the value
    // under the key, does not fit here.
    ProjectFile::requireSection(payload, "marathon", file);
    ProjectFile::buildSection(file, "marathon",
                              [&] { _marathon = std::make_shared<MarathonAsset>(env, payload); });
    _stats = list<StatAssetList>(env, payload, file, "stat");
    _tutorials = list<TutorialAssetList>(env, payload, file, "tutorial");
    _buffs = list<BuffAssetList>(env, payload, file, "buff");
    _bank = list<BankAssetList>(env, payload, file, "bank");
    // The inventory is one record built from the whole payload, so both keys are checked before it
    // is made. An error during the build itself is reported under "item", even if a category
    // caused it.
    ProjectFile::requireList(payload, "item", file);
    ProjectFile::requireList(payload, "category", file);
    ProjectFile::buildSection(file, "item",
                              [&] { _inventory = std::make_shared<InventoryAsset>(env, payload); });
    _collections = list<CollectionAssetList>(env, payload, file, "collection");
    _snetchen = list<SnetchenAssetList>(env, payload, file, "snetchen");
    _anomalies = list<AnomalyAssetList>(env, payload, file, "anomaly");
    // The pair and hexagon games are two lists built from the same "minigame" key, so a wrong
    // shape there already fails at the pair games.
    _pairGames = list<MinigamePairAssetList>(env, payload, file, "minigame");
    _hexagonGames = list<MinigameHexagonAssetList>(env, payload, file, "minigame");
    // DecorAssetList drops pieces without upgrade levels, so this list can be shorter than the
    // section in the file.
    _decor = list<DecorAssetList>(env, payload, file, "decorItem");
    _offers = list<SpecialOfferAssetList>(env, payload, file, "specialoffer");
    _comfortLevels = list<ComfortLevelsList>(env, payload, file, "comfortLevel");
    // The key is checked as a list, yet the result is one leveling record that receives the whole
    // payload.
    ProjectFile::requireList(payload, "userLevel", file);
    ProjectFile::buildSection(file, "userLevel",
                              [&] { _leveling = std::make_shared<UserLevelingAsset>(env, payload); });
    _roomSkillLevels = list<RoomSkillLevelAssetList>(env, payload, file, "roomSkillLevel");
    // From here on the records are one-object sections, each built from its own value alone.
    _repeatedQuestConfigs = section<RepeatedQuestConfigs>(env, payload, file, "repeatedQuestConfig");
    _playerProfile = section<PlayerProfileAsset>(env, payload, file, "playerProfile");
    _playRoomScore = section<PlayRoomScoreAsset>(env, payload, file, "playRoomScore");
    _playRoomZoom = section<PlayRoomZoomAsset>(env, payload, file, "playRoomZoom");
    _settings = section<ProjectSettingsAsset>(env, payload, file, "settings");
    _roomAdSettings = section<RoomAdSettings>(env, payload, file, "roomAdSettings");
}

// The container is given the shared pointers held here, so services work on the same objects that
// the accessors return.
void CommonProjectAssets::registerLevelValues(platform::mvc::Injector& in) const {
    in.map<UserLevelingAsset>().toValue(_leveling);
    in.map<RoomSkillLevelAssetList>().toValue(_roomSkillLevels);
    in.map<AnomalyAssetList>().toValue(_anomalies);
}

// Call this after registerLevelValues, once the cases service exists. The two sets of types do not
// overlap, so neither call maps a type the other has mapped.
void CommonProjectAssets::registerValues(platform::mvc::Injector& in) const {
    in.map<RepeatedQuestConfigs>().toValue(_repeatedQuestConfigs);
    in.map<StatAssetList>().toValue(_stats);
    in.map<PlayerProfileAsset>().toValue(_playerProfile);
    in.map<PlayRoomScoreAsset>().toValue(_playRoomScore);
    in.map<PlayRoomZoomAsset>().toValue(_playRoomZoom);
    in.map<ProjectSettingsAsset>().toValue(_settings);
    in.map<RoomAdSettings>().toValue(_roomAdSettings);
}

// The method is const because the pointers stay the same, but the lists they point to do change,
// and everyone holding those lists sees the added records.
void CommonProjectAssets::mergeCase(const CaseProjectAssets& caseAssets) const {
    // If two cases bring an item of the same name that the common file lacks, the case merged
    // first supplies the record and the second one's is passed over.
    _inventory->inventoryItemList()->addArray(caseAssets.inventoryItemAssetList()->list());
    _collections->addArray(caseAssets.collectionAssetList()->list());
}

}  // namespace game
