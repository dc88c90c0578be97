#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetEnvironment.h"
#include "platform/core/Value.h"

namespace game {

class CaseAsset;
class CharacterAssetList;
class CollectionAssetList;
class GameLocationAssetList;
class InterviewAssetList;
class InventoryItemAssetList;
class QuestAssetList;
class RoomAssetStorage;

// The records of one case's project file, built in the order the case relies on:
// collections, characters, rooms, locations, dialogs, items and quests. The characters,
// rooms, locations and quests are kept under the case's location. Failures end the
// pass with an Error naming the file and the section.
class CaseProjectAssets {
public:
    using Value = platform::core::Value;

    // `scope` is the case file's scope, whose root is the case's id.
    CaseProjectAssets(std::shared_ptr<AssetEnvironment> scope, const CaseAsset& caseAsset,
                      const Value& payload, const std::string& file);

    // The address of a case's project file: its folder with "/_project.json".
    static std::string fileOf(const CaseAsset& caseAsset);

    const std::shared_ptr<CollectionAssetList>& collectionAssetList() const { return _collections; }
    const std::shared_ptr<CharacterAssetList>& characterAssetList() const { return _characters; }
    const std::shared_ptr<RoomAssetStorage>& roomAssetStorage() const { return _rooms; }
    const std::shared_ptr<GameLocationAssetList>& gameLocationAssetList() const { return _locations; }
    const std::shared_ptr<InterviewAssetList>& interviewAssetList() const { return _interviews; }
    const std::shared_ptr<InventoryItemAssetList>& inventoryItemAssetList() const { return _items; }
    const std::shared_ptr<QuestAssetList>& questAssetList() const { return _quests; }

private:
    std::shared_ptr<AssetEnvironment> _scope;
    std::shared_ptr<CollectionAssetList> _collections;
    std::shared_ptr<CharacterAssetList> _characters;
    std::shared_ptr<RoomAssetStorage> _rooms;
    std::shared_ptr<GameLocationAssetList> _locations;
    std::shared_ptr<InterviewAssetList> _interviews;
    std::shared_ptr<InventoryItemAssetList> _items;
    std::shared_ptr<QuestAssetList> _quests;
};

}  // namespace game
