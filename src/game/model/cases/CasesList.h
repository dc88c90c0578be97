#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class ActorInjector;
class Assets;
class CaseAsset;
class CaseProfile;
class CaseState;
class CharacterAsset;
class CollectionAssetList;
class CommonProjectAssets;
class InventoryItemAssetList;
class ItemsController;
class NtfReadyChangeCase;
class PlayerReadyLatch;
class QuestAsset;
class RoomAsset;

// The story's cases, one profile per case of the common project file, in its order.
// Made while the common data is built, it has every case's project file loaded; when all
// cases are ready (the player being ready too) it opens the first active case, else the
// first case, and after a case's end (NtfReadyChangeCase) the next active one.
//
// The rooms and locations of every case are made at the first opening, once: each name
// answers one room profile and one location, whichever case is open. Record keys join
// names with ":", which the server splits, so a case, room or location whose name holds
// ":" is left out, with a log line.
class CasesList : public IService {
public:
    CasesList();
    ~CasesList() override;

    void inject(platform::mvc::Injector& in);
    // Builds the cases and starts listening for the case change.
    void register_() override;
    // Stops listening; the cases let go of their files and their quests, rooms and locations.
    void remove() override;

    const std::vector<std::shared_ptr<CaseProfile>>& casesProfiles() const { return _casesProfiles; }
    // The case opened last; none before the first opening.
    const std::shared_ptr<CaseProfile>& currentCase() const { return _current; }

    // The room record of the room profile of that name, or none.
    std::shared_ptr<RoomAsset> getRoomAsset(const std::string& name) const;
    // From the first case whose quests hold the name; none otherwise.
    std::shared_ptr<QuestAsset> getQuestAsset(const std::string& name) const;
    // The state of a case's record, made when missing.
    const CaseState& getCaseState(const std::shared_ptr<CaseAsset>& caseAsset) const;
    // From the first case whose characters hold the name; none otherwise.
    std::shared_ptr<CharacterAsset> getCharacterAsset(const std::string& name) const;
    // The common lists, which hold every case's collections and items as the cases load.
    std::shared_ptr<CollectionAssetList> getCollectionAssetList() const;
    std::shared_ptr<InventoryItemAssetList> inventoryItemAssetList() const;
    platform::mvc::Injector& injector() const;

private:
    void caseLoadedEnd();
    void openExistingAsset(const std::shared_ptr<CaseProfile>& profile);
    void makeRoomsAndLocations();
    std::shared_ptr<CaseProfile> firstActive() const;
    void onReadyChangeCase(const std::shared_ptr<CaseProfile>& profile);
    void takeCaseCollections();

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<ActorInjector> _actorInjector;
    std::shared_ptr<Assets> _assets;
    // The common data's records, not the common data itself, which holds this list.
    std::shared_ptr<CommonProjectAssets> _commonRecords;
    std::shared_ptr<NtfReadyChangeCase> _ntfReadyChangeCase;

    std::shared_ptr<PlayerReadyLatch> _latch;
    std::vector<std::shared_ptr<CaseProfile>> _casesProfiles;
    std::shared_ptr<CaseProfile> _current;
    std::size_t _loadedCount = 0;
    bool _roomsMade = false;
    platform::mvc::ScopedConnection _onReadyChangeCase;
    // The cases' readiness may come after the list is removed.
    platform::core::Liveness _life;
};

}  // namespace game
