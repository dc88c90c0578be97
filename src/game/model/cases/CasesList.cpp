/*
 * Makes all cases of the story, waits until each has reported its data, and keeps one of them open
 * as the current case. register_() creates an item and a profile per case asset and requests the
 * project files; each profile answers through caseLoadedEnd(), and the last answer opens the first
 * active case or, failing that, the first in the list. Opening maps the profile in the injector,
 * registers it, makes the rooms and locations once for all cases and starts the story. A later
 * change request moves on to the next active case. Lookups go through the case profiles or the
 * merged common lists.
 */
#include "game/model/cases/CasesList.h"

#include "game/asset/common/cases/CaseAsset.h"
#include "game/asset/common/cases/CaseAssetList.h"
#include "game/asset/common/cases/QuestAssetList.h"
#include "game/asset/common/gameLocations/GameLocationAssetList.h"
#include "game/asset/common/interviews/CharacterAssetList.h"
#include "game/asset/common/inventory/InventoryAsset.h"
#include "game/asset/common/inventory/InventoryItemAssetList.h"
#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/cases/CaseItem.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/CaseState.h"
#include "game/model/cases/PlayerReadyLatch.h"
#include "game/model/collections/Collections.h"
#include "game/model/data/Statistics.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/location/GameLocation.h"
#include "game/model/playerRoom/DecorController.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/notify/NtfReadyChangeCase.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/core/Log.h"

namespace game {

using platform::core::Log;
using platform::core::Value;

namespace {

// Whether every part of a record's key can be joined with ":" and split again.
bool joinableKey(const std::vector<Value>& location) {
    // For example, the parts "c1" and "a:b" would join to "c1:a:b", which splits into three parts
    // instead of two.
    for (const Value& part : location)
        if (part.toText().find(':') != std::string::npos) return false;
    return true;
}

std::string keyText(const std::vector<Value>& location) {
    std::string out;
    // Used for log texts: "c1" and "hall" give "c1:hall".
    for (const Value& part : location) out += (out.empty() ? "" : ":") + part.toText();
    return out;
}

}  // namespace

CasesList::CasesList() = default;
CasesList::~CasesList() = default;

void CasesList::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_actorInjector, _assets, _ntfReadyChangeCase);
    // Without a CommonAssets mapping this stays null; register_() then lists no case and the
    // common lookups give null.
    if (in.hasMapping<CommonAssets>()) _commonRecords = in.getInstance<CommonAssets>()->records();
}

platform::mvc::Injector& CasesList::injector() const {
    return _actorInjector->injector();
}

void CasesList::register_() {
    // One latch is shared by all profiles, so they wait for the same player readiness.
    _latch = std::make_shared<PlayerReadyLatch>();
    const auto cases = _commonRecords ? _commonRecords->caseAssetList() : nullptr;
    if (cases) {
        for (const auto& record : cases->list()) {
            const auto caseAsset = std::dynamic_pointer_cast<CaseAsset>(record);
            if (!caseAsset) continue;
            if (!joinableKey(caseAsset->location())) {
                Log::warning("CasesList: case " + keyText(caseAsset->location()) +
                             " is left out: its name holds \":\"");
                continue;
            }
            const auto item = std::make_shared<CaseItem>(caseAsset);
            // Registered right away, so the case's record exists before firstActive() asks for its
            // state.
            _actorInjector->registerActor(item);
            const auto profile =
                std::make_shared<CaseProfile>(item, _latch, _life.guard([this] { caseLoadedEnd(); }));
            // Injected but not registered: registering a profile opens it and would mark every
            // case active here. openExistingAsset() registers the one that is to run.
            _injector->injectInto(profile);
            _casesProfiles.push_back(profile);
        }
    }
    // Asked for once every case is listed, so that no file's arrival finds the list short.
    for (const auto& profile : _casesProfiles) _assets->registerRefer(profile);
    _onReadyChangeCase = _ntfReadyChangeCase->add(this, &CasesList::onReadyChangeCase);
}

void CasesList::remove() {
    _onReadyChangeCase.reset();
    // Ended before the profiles are removed, so a readiness report that still arrives no longer
    // reaches caseLoadedEnd().
    _life.end();
    for (const auto& profile : _casesProfiles) profile->remove();
}

void CasesList::caseLoadedEnd() {
    ++_loadedCount;
    // With three cases the first two reports return here and the third goes on. Failed cases
    // report as well, so a broken project file does not stop the count.
    if (_loadedCount != _casesProfiles.size()) return;
    // Every case's data is in: the services that read the merged lists take them now.
    takeCaseCollections();
    // The apartment's pieces exist before any screen shows; making them completes the
    // upgrades that ended while the game was closed.
    if (_injector->hasMapping<DecorController>()) _injector->getInstance<DecorController>();
    // A case left active in an earlier session is resumed. Otherwise the first case is opened,
    // which also happens when all cases are completed; its startCase() then just reports it as
    // loaded.
    if (const auto active = firstActive()) {
        openExistingAsset(active);
        return;
    }
    if (!_current && !_casesProfiles.empty()) openExistingAsset(_casesProfiles.front());
}

// The collections may have been made before the cases' data was read (the profile makes
// them at its start): they take the cases' collections again.
void CasesList::takeCaseCollections() {
    platform::mvc::Injector& in = *_injector;
    if (!in.hasMapping<Collections>()) return;
    // Registering again makes the collections read the common list, into which every built case
    // has by now merged its own.
    in.getInstance<Collections>()->register_();
}

std::shared_ptr<CaseProfile> CasesList::firstActive() const {
    // If several cases are active, list order decides.
    for (const auto& profile : _casesProfiles)
        if (profile->caseItem()->isActive()) return profile;
    return nullptr;
}

void CasesList::openExistingAsset(const std::shared_ptr<CaseProfile>& profile) {
    Value args = Value::object();
    args.set("description", "open_asset");
    Statistics::Case opening(StatisticsEvent("open_existing_asset", args));
    platform::mvc::Injector& in = *_injector;
    // The mapping must name the new case before it is registered and started, so that whatever is
    // injected from then on receives this case and not the previous one.
    if (in.hasMapping<CaseProfile>()) in.unmap<CaseProfile>();
    _current = profile;
    in.map<CaseProfile>().toValue(profile);
    // Runs the profile's register_(), which stores "active" for a case not yet active or
    // completed.
    _actorInjector->registerActor(profile);
    // Done before startCase(), so that the quests it starts can already find rooms and locations,
    // including those of other cases.
    if (!_roomsMade) makeRoomsAndLocations();
    if (in.hasMapping<ItemsController>()) {
        const auto items = in.getInstance<ItemsController>();
        for (const auto& each : _casesProfiles)
            if (&each->caseItem()->state() == &CaseState::COMPLETED) each->unlockForgottenItems(*items);
    }
    profile->startCase();
}

void CasesList::makeRoomsAndLocations() {
    // Set before the loop, so a case opened while the rooms are being made does not make them
    // twice.
    _roomsMade = true;
    for (const auto& profile : _casesProfiles) {
        // A case without data has null lists and adds nothing.
        if (const auto rooms = profile->roomAssets()) {
            for (const auto& record : rooms->list()) {
                const auto room = std::dynamic_pointer_cast<RoomAsset>(record);
                if (!room) continue;
                if (!joinableKey(room->location())) {
                    Log::warning("CasesList: room " + room->id().value_or("") +
                                 " is left out: its case id or name holds \":\"");
                    continue;
                }
                auto roomProfile = std::make_shared<PlayRoomProfile>(room);
                _actorInjector->registerActor(roomProfile);
                // The profile keeps the room so that its remove() can remove it along with the
                // case; locations are handed over in the same way.
                profile->addRoom(std::move(roomProfile));
            }
        }
        if (const auto locations = profile->gameLocationAssets()) {
            for (const auto& record : locations->list()) {
                const auto asset = std::dynamic_pointer_cast<GameLocationAsset>(record);
                if (!asset) continue;
                if (!joinableKey(asset->location())) {
                    Log::warning("CasesList: location " + asset->id().value_or("") +
                                 " is left out: its case id or name holds \":\"");
                    continue;
                }
                auto location = std::make_shared<GameLocation>(asset);
                _actorInjector->registerActor(location);
                profile->addLocation(std::move(location));
            }
        }
    }
}

void CasesList::onReadyChangeCase(const std::shared_ptr<CaseProfile>& profile) {
    // A request from a case that is no longer the current one is ignored.
    if (profile != _current) return;
    // A completed case is not active, so this finds another one. If there is none, the current
    // case stays open.
    if (const auto next = firstActive()) openExistingAsset(next);
}

std::shared_ptr<RoomAsset> CasesList::getRoomAsset(const std::string& name) const {
    // Every case answers from all registered room profiles; the current case asks first.
    const auto& asker = _current ? _current : (_casesProfiles.empty() ? _current : _casesProfiles.front());
    // With no case at all there is no one to ask, and the answer is null.
    const auto room = asker ? asker->getRoom(name) : nullptr;
    return room ? room->roomAsset() : nullptr;
}

std::shared_ptr<QuestAsset> CasesList::getQuestAsset(const std::string& name) const {
    // Cases are searched in list order and the first match wins, so a quest name used in two cases
    // gives the earlier case's quest. Cases without data are passed over.
    for (const auto& profile : _casesProfiles)
        if (const auto quests = profile->questAssetList())
            if (auto quest = quests->getQuest(name)) return quest;
    return nullptr;
}

const CaseState& CasesList::getCaseState(const std::shared_ptr<CaseAsset>& caseAsset) const {
    // A temporary holder is enough. Injecting it makes the record if there is none, so asking
    // about an untouched case stores a row with the state "". The returned reference outlives the
    // holder because it names one of the fixed CaseState objects.
    const auto item = std::make_shared<CaseItem>(caseAsset);
    _injector->injectInto(item);
    return item->state();
}

std::shared_ptr<CharacterAsset> CasesList::getCharacterAsset(const std::string& name) const {
    // Same search as in getQuestAsset(): the first case that knows the name answers.
    for (const auto& profile : _casesProfiles)
        if (const auto characters = profile->characters())
            if (auto character = characters->getCharacterAsset(name)) return character;
    return nullptr;
}

std::shared_ptr<CollectionAssetList> CasesList::getCollectionAssetList() const {
    // The common list, which also holds the collections merged in from each case that was built.
    return _commonRecords ? _commonRecords->collectionAsset() : nullptr;
}

std::shared_ptr<InventoryItemAssetList> CasesList::inventoryItemAssetList() const {
    // Either step may be missing; null then stands for no items.
    const auto inventory = _commonRecords ? _commonRecords->inventoryAsset() : nullptr;
    return inventory ? inventory->inventoryItemList() : nullptr;
}

}  // namespace game
