/*
 * Loads the common project file and turns it into the records that the getters hand out.
 * Registering joins the asset loader, resourceList() names the files wanted, and
 * resourcesComplete() receives them, builds the records and leaves the loader again. The records
 * are published part-way through the build, because the cases services read them from this object
 * while they are being made. Until a build has succeeded, and after one that failed, the getters
 * give null or an empty list. Success is announced last, through the user profile notification.
 */
#include "game/model/assets/CommonAssets.h"

#include <exception>

#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/asset/common/bank/BankAssetList.h"
#include "game/asset/common/buffs/BuffAssetList.h"
#include "game/asset/common/inventory/InventoryAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/asset/common/project/ProjectFile.h"
#include "game/asset/common/project/ProjectFileLoader.h"
#include "game/model/Environment.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/CashedResourceList.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/model/cases/CasesList.h"
#include "game/model/sideQuests/SideQuests.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfInitUserProfile.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace game {

void CommonAssets::inject(platform::mvc::Injector& in) {
    // A plain pointer kept for build(), which runs later, so the injector must still exist when
    // the files arrive.
    _injector = &in;
    in.fill(_assets, _environment, _rootScope, _ntfInitUserProfile);
}

void CommonAssets::register_() {
    // Marks that there is something for release() to undo.
    _registered = true;
    _assets->registerRefer(shared_from_this());
}

// Covers an end before the files came; after resourcesComplete() the flag is already down and this
// does nothing.
void CommonAssets::remove() {
    release();
}

// Can be called more than once: the flag lets the first call through and turns the others back.
// The lock gives null when no shared owner is left, where shared_from_this() would throw.
void CommonAssets::release() {
    if (!_registered) return;
    _registered = false;
    if (const auto self = weak_from_this().lock()) _assets->removeRefer(self);
}

void CommonAssets::resourceList(std::vector<ResourceParam>& list) {
    // The alias is the key under which resourcesComplete() looks the file up, so both must use the
    // same one.
    list.emplace_back(ProjectFile::COMMON_FILE, ResourceType::REQUEST_JSON, PROJECT_ALIAS, false, true,
                      &TaskType::PLATFORM);
    // Adds its own entries to the same list, beside the project file.
    CashedResourceList::pushToDownloadList(list);
}

void CommonAssets::resourcesComplete(const Items& dictionary) {
    // Let go however the build ends: the project file is dropped, the kept packs stay.
    struct Release {
        // A guard object, so that the early return, the normal end and an exception out of build()
        // all pass through release().
        CommonAssets& owner;
        ~Release() { owner.release(); }
    } release{*this};
    const auto found = dictionary.find(PROJECT_ALIAS);
    // An absent alias and an item of another type both arrive as null, so resultOf() deals with
    // one case instead of two.
    const auto result = ProjectFileLoader::resultOf(
        found == dictionary.end() ? nullptr
                                  : dynamic_cast<const RequestJsonResourceItem*>(found->second.get()));
    // A file that did not load is kept as an error text and logged. Nothing is thrown, no records
    // are made and no notification goes out, unlike a failure inside build(), which is thrown on.
    if (!result.ok()) {
        _error = result.error;
        platform::core::Log::error("common assets: " + _error);
        return;
    }
    build(result.payload);
}

// The order matters: the level values are registered first, then the records are published, the
// cases services taken and the remaining values registered. Moving the services before the
// assignment would have them read null from the getters.
void CommonAssets::build(const platform::core::Value& payload) {
    try {
        const auto scope = ProjectFile::scopeFor("common", _rootScope, _environment->proxy());
        auto records = std::make_shared<CommonProjectAssets>(scope, payload);
        records->registerLevelValues(*_injector);
        // The cases list reads the case list, and merges the cases' items, from here.
        _records = records;
        takeCasesServices();
        // Comes after the cases services, so that what they merge into the records is already
        // there.
        records->registerValues(*_injector);
    } catch (const std::exception& e) {
        // Takes back the records published above, so the getters return to null and no half-built
        // set stays visible.
        _records.reset();
        // The platform's own error carries its text in message(); other exceptions give theirs
        // through what().
        const auto* error = dynamic_cast<const platform::core::Error*>(&e);
        _error = error ? error->message() : e.what();
        platform::core::Log::error("common assets: " + _error);
        // The loader reports it.
        throw;
    }
    // Taken for the sake of being made, so the result is not kept. It comes after the records are
    // complete, and is skipped where no such service is mapped.
    if (_injector->hasMapping<LocalizationController>()) _injector->getInstance<LocalizationController>();
    // Sent once the records and services stand, so a receiver can use the getters straight away. A
    // failed build has thrown before this point.
    _ntfInitUserProfile->dispatch();
}

// The cases subsystem's services are made when first taken from the container.
void CommonAssets::takeCasesServices() {
    // The mapping is tested first because both services are optional: a context without them still
    // builds its records, leaves the member unset and notes it in the log.
    if (_injector->hasMapping<CasesList>()) {
        _casesList = _injector->getInstance<CasesList>();
    } else {
        platform::core::Log::info("CommonAssets: no CasesList is mapped; the cases do not start");
    }
    if (_injector->hasMapping<SideQuests>()) {
        // Taken after the cases list; both are held in members, which keeps them alive along with
        // this object.
        _sideQuestsList = _injector->getInstance<SideQuests>();
        platform::core::Log::info("CommonAssets: the side quests start with the first case");
    } else {
        platform::core::Log::info("CommonAssets: no SideQuests is mapped; the side quests do not start");
    }
}

// Like the getters below, this gives null while there are no records, so callers test the result:
// MarathonController, for one, answers a cost of 0 and an empty reward without its asset.
std::shared_ptr<PhoneContactAssetList> CommonAssets::phoneContactsAssest() const {
    return _records ? _records->phoneContactAssetList() : nullptr;
}
std::shared_ptr<CaseAssetList> CommonAssets::caseAssetList() const {
    return _records ? _records->caseAssetList() : nullptr;
}
std::shared_ptr<GameEventsAssetList> CommonAssets::eventsAssetList() const {
    return _records ? _records->gameEventsAssetList() : nullptr;
}
std::shared_ptr<SideQuestsAssetList> CommonAssets::sideQuests() const {
    return _records ? _records->sideQuestsAssetList() : nullptr;
}
std::shared_ptr<RepeatedQuestAssetList> CommonAssets::repeatedQuests() const {
    return _records ? _records->repeatedQuestAssetList() : nullptr;
}
std::shared_ptr<DailyQuestAssetList> CommonAssets::dailyQuests() const {
    return _records ? _records->dailyQuestAssetList() : nullptr;
}
std::shared_ptr<InterviewAssetList> CommonAssets::interviewSideAssetList() const {
    return _records ? _records->interviewAssetList() : nullptr;
}
std::shared_ptr<SubtitlesAssetList> CommonAssets::subtitles() const {
    return _records ? _records->subtitlesAssetList() : nullptr;
}
std::shared_ptr<MarathonAsset> CommonAssets::marathonAsset() const {
    return _records ? _records->marathonAsset() : nullptr;
}
std::shared_ptr<StatAssetList> CommonAssets::statAssetsList() const {
    return _records ? _records->statAssetsList() : nullptr;
}
std::shared_ptr<TutorialAssetList> CommonAssets::tutorialAssetList() const {
    return _records ? _records->tutorialAssetList() : nullptr;
}
std::shared_ptr<BuffAssetList> CommonAssets::buffAssetList() const {
    return _records ? _records->buffAssetList() : nullptr;
}
std::shared_ptr<BankAssetList> CommonAssets::bankAssetList() const {
    return _records ? _records->bankAssetList() : nullptr;
}
std::shared_ptr<InventoryAsset> CommonAssets::inventoryAsset() const {
    return _records ? _records->inventoryAsset() : nullptr;
}
std::shared_ptr<CollectionAssetList> CommonAssets::collectionAsset() const {
    return _records ? _records->collectionAsset() : nullptr;
}
std::shared_ptr<SnetchenAssetList> CommonAssets::snetchenAssetList() const {
    return _records ? _records->snetchenAssetList() : nullptr;
}
std::shared_ptr<AnomalyAssetList> CommonAssets::anomalyAssetList() const {
    return _records ? _records->anomalyAssetList() : nullptr;
}
std::shared_ptr<MinigamePairAssetList> CommonAssets::minigamePairAssetList() const {
    return _records ? _records->minigamePairAssetList() : nullptr;
}
std::shared_ptr<MinigameHexagonAssetList> CommonAssets::minigameHexagonAssetList() const {
    return _records ? _records->minigameHexagonAssetList() : nullptr;
}
std::shared_ptr<DecorAssetList> CommonAssets::decorAssetList() const {
    return _records ? _records->decorAssetList() : nullptr;
}
std::shared_ptr<SpecialOfferAssetList> CommonAssets::specialOfferAssetList() const {
    return _records ? _records->specialOfferAssetList() : nullptr;
}
// Here the names differ: the records call it comfortLevelsList().
std::shared_ptr<ComfortLevelsList> CommonAssets::comfortLevels() const {
    return _records ? _records->comfortLevelsList() : nullptr;
}

// Answers from the root scope and not from the injected environment member; null before injection.
std::shared_ptr<Environment> CommonAssets::environment() const {
    return _rootScope ? _rootScope->environment() : nullptr;
}

// Also the root scope's injector, which need not be the one kept by inject() for the build.
platform::mvc::Injector* CommonAssets::injector() const {
    return _rootScope ? _rootScope->injector() : nullptr;
}

// Without records the answer is null; with them it is whatever the buff list gives for the name.
std::shared_ptr<BuffAsset> CommonAssets::getBuffAsset(const std::string& name) const {
    return _records ? _records->buffAssetList()->getBuffAsset(name) : nullptr;
}

std::shared_ptr<BankAsset> CommonAssets::getBankAsset(const std::string& name) const {
    return _records ? _records->bankAssetList()->getBankAsset(name) : nullptr;
}

std::shared_ptr<InventoryItemAsset> CommonAssets::getItemAsset(const std::string& name) const {
    return _records ? _records->inventoryAsset()->getItemAsset(name) : nullptr;
}

// Gives an empty list without records, so a caller can loop over the result with no null test.
std::vector<std::shared_ptr<InventoryItemAsset>> CommonAssets::getItemAssetsByType(
    const std::string& type) const {
    return _records ? _records->inventoryAsset()->getItemAssetsByType(type)
                    : std::vector<std::shared_ptr<InventoryItemAsset>>{};
}

// Null covers several cases that the caller can't tell apart: no records, no item found under the
// name, or an item of another kind. The cast passes a null item through as null.
std::shared_ptr<PuzzleItemAsset> CommonAssets::getPuzzleItemAsset(const std::string& name) const {
    return std::dynamic_pointer_cast<PuzzleItemAsset>(getItemAsset(name));
}

std::shared_ptr<ResearchItemAsset> CommonAssets::getResearchItemAsset(const std::string& name) const {
    return std::dynamic_pointer_cast<ResearchItemAsset>(getItemAsset(name));
}

// Narrows the item in the same way as the two lookups above; getItemAsset() tells whether the name
// exists under another kind.
std::shared_ptr<PuzzlePieceItemAsset> CommonAssets::getPuzzlePieceItemAsset(const std::string& name) const {
    return std::dynamic_pointer_cast<PuzzlePieceItemAsset>(getItemAsset(name));
}

}  // namespace game
