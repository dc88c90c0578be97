#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"

namespace game {

class AnomalyAssetList;
class AssetEnvironmentRoot;
class Assets;
class BankAsset;
class BankAssetList;
class BuffAsset;
class BuffAssetList;
class CaseAssetList;
class CasesList;
class CollectionAssetList;
class ComfortLevelsList;
class CommonProjectAssets;
class DailyQuestAssetList;
class DecorAssetList;
class Environment;
class GameEventsAssetList;
class InterviewAssetList;
class InventoryAsset;
class InventoryItemAsset;
class MarathonAsset;
class MinigameHexagonAssetList;
class MinigamePairAssetList;
class NtfInitUserProfile;
class PhoneContactAssetList;
class PuzzleItemAsset;
class PuzzlePieceItemAsset;
class RepeatedQuestAssetList;
class ResearchItemAsset;
class SideQuests;
class SideQuestsAssetList;
class SnetchenAssetList;
class SpecialOfferAssetList;
class StatAssetList;
class SubtitlesAssetList;
class TutorialAssetList;

// The common project data and the always-kept packs. When registered it asks the loader
// for "common/_project.json" (alias "project", from the storage folder where the pack
// check put it) and for every pack of the cached list, which stay loaded from then on.
// Once all are in it builds every common record in the scope "common" (the
// application's variables known to its templates), registers the level records in the
// container, takes the cases services when the cases subsystem maps them, registers the
// section records, creates the localisation service when one is mapped, dispatches
// NtfInitUserProfile and lets go of its reference: the project file is dropped.
//
// A file that cannot be had gives empty lists and default sections. A file that is
// broken is logged with its failure (its item has reported it); a record that fails to
// build is logged with the file and the section and goes to the loader, which reports
// it. Either way nothing is registered, the profile does not start and `error` says why.
class CommonAssets : public IService,
                     public IResourceRefer,
                     public std::enable_shared_from_this<CommonAssets> {
public:
    static inline const std::string PROJECT_ALIAS = "project";

    void inject(platform::mvc::Injector& in);
    void register_() override;
    // Lets go of the reference when the load is still under way.
    void remove() override;

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

    bool ready() const { return _records != nullptr; }
    const std::string& error() const { return _error; }
    // Every common list and section; none until the file is built.
    const std::shared_ptr<CommonProjectAssets>& records() const { return _records; }

    // The lists and records, each none until the file is built.
    std::shared_ptr<PhoneContactAssetList> phoneContactsAssest() const;
    std::shared_ptr<CaseAssetList> caseAssetList() const;
    std::shared_ptr<GameEventsAssetList> eventsAssetList() const;
    // The side quests with the character quests whose names they did not have.
    std::shared_ptr<SideQuestsAssetList> sideQuests() const;
    std::shared_ptr<RepeatedQuestAssetList> repeatedQuests() const;
    std::shared_ptr<DailyQuestAssetList> dailyQuests() const;
    std::shared_ptr<InterviewAssetList> interviewSideAssetList() const;
    std::shared_ptr<SubtitlesAssetList> subtitles() const;
    std::shared_ptr<MarathonAsset> marathonAsset() const;
    std::shared_ptr<StatAssetList> statAssetsList() const;
    std::shared_ptr<TutorialAssetList> tutorialAssetList() const;
    std::shared_ptr<BuffAssetList> buffAssetList() const;
    std::shared_ptr<BankAssetList> bankAssetList() const;
    std::shared_ptr<InventoryAsset> inventoryAsset() const;
    std::shared_ptr<CollectionAssetList> collectionAsset() const;
    std::shared_ptr<SnetchenAssetList> snetchenAssetList() const;
    std::shared_ptr<AnomalyAssetList> anomalyAssetList() const;
    std::shared_ptr<MinigamePairAssetList> minigamePairAssetList() const;
    std::shared_ptr<MinigameHexagonAssetList> minigameHexagonAssetList() const;
    std::shared_ptr<DecorAssetList> decorAssetList() const;
    std::shared_ptr<SpecialOfferAssetList> specialOfferAssetList() const;
    std::shared_ptr<ComfortLevelsList> comfortLevels() const;
    // The cases service and the side-quest service; none while the cases subsystem maps
    // neither (the side quests have no service yet). The container owns the cases list:
    // its cases hold services that hold the common data.
    std::shared_ptr<CasesList> casesList() const { return _casesList.lock(); }
    const std::shared_ptr<SideQuests>& sideQuestsList() const { return _sideQuestsList; }
    // Those of the root scope.
    std::shared_ptr<Environment> environment() const;
    platform::mvc::Injector* injector() const;

    std::shared_ptr<BuffAsset> getBuffAsset(const std::string& name) const;
    std::shared_ptr<BankAsset> getBankAsset(const std::string& name) const;
    // Over the common items, into which the cases' items are merged as cases load.
    std::shared_ptr<InventoryItemAsset> getItemAsset(const std::string& name) const;
    std::vector<std::shared_ptr<InventoryItemAsset>> getItemAssetsByType(const std::string& type) const;
    // The item of that name when it is of that kind, else none.
    std::shared_ptr<PuzzleItemAsset> getPuzzleItemAsset(const std::string& name) const;
    std::shared_ptr<ResearchItemAsset> getResearchItemAsset(const std::string& name) const;
    std::shared_ptr<PuzzlePieceItemAsset> getPuzzlePieceItemAsset(const std::string& name) const;

private:
    void build(const platform::core::Value& payload);
    void takeCasesServices();
    void release();

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<Environment> _environment;
    std::shared_ptr<AssetEnvironmentRoot> _rootScope;
    std::shared_ptr<NtfInitUserProfile> _ntfInitUserProfile;
    std::shared_ptr<CommonProjectAssets> _records;
    std::weak_ptr<CasesList> _casesList;
    std::shared_ptr<SideQuests> _sideQuestsList;
    bool _registered = false;
    std::string _error;
};

}  // namespace game
