/*
 * Turns the payload of one case's project file into its typed lists, one section at a time. Each
 * section goes through the same helper, which first checks the shape of its key and then runs the
 * code that builds the list. The lists share the case's scope, and some also receive the case's
 * location or the case itself. The order of the calls in the constructor is part of its contract.
 */
#include "game/asset/common/project/CaseProjectAssets.h"

#include "game/asset/common/cases/CaseAsset.h"
#include "game/asset/common/cases/QuestAssetList.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/common/gameLocations/GameLocationAssetList.h"
#include "game/asset/common/interviews/CharacterAssetList.h"
#include "game/asset/common/interviews/InterviewAssetList.h"
#include "game/asset/common/inventory/InventoryItemAssetList.h"
#include "game/asset/common/project/ProjectFile.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/model/text/Formatter.h"

namespace game {

namespace {

// Checks the shape of `key`, then builds what reads it.
template <class Build>
void build(const platform::core::Value& payload, const std::string& file, std::string_view key, Build make) {
    // The shape check comes first so that a badly shaped section is reported as such before a list
    // tries to read it.
    ProjectFile::requireList(payload, key, file);
    ProjectFile::buildSection(file, key, make);
}

}  // namespace

std::string CaseProjectAssets::fileOf(const CaseAsset& caseAsset) {
    // A case without a source folder is formatted with an empty string in its place.
    return Formatter::format(ProjectFile::CASE_FILE_FORMAT.c_str(), caseAsset.src().value_or(""));
}

CaseProjectAssets::CaseProjectAssets(std::shared_ptr<AssetEnvironment> scope, const CaseAsset& caseAsset,
                                     const Value& payload, const std::string& file)
    : _scope(std::move(scope)) {
    // The scope parameter has been moved from by now, so the member is used instead. The lambdas
    // below capture this and other locals by reference, so they must run before the constructor
    // returns.
    const auto& env = _scope;
    const auto location = caseAsset.location();
    build(payload, file, "collection",
          [&] { _collections = std::make_shared<CollectionAssetList>(env, payload); });
    build(payload, file, "character",
          [&] { _characters = std::make_shared<CharacterAssetList>(env, payload, location); });
    build(payload, file, "room",
          [&] { _rooms = std::make_shared<RoomAssetStorage>(env, payload, location); });
    build(payload, file, "gameLocation",
          [&] { _locations = std::make_shared<GameLocationAssetList>(env, payload, location); });
    build(payload, file, "dialog", [&] { _interviews = std::make_shared<InterviewAssetList>(env, payload); });
    build(payload, file, "item", [&] { _items = std::make_shared<InventoryItemAssetList>(env, payload); });
    // The quest list takes the whole case rather than just its location, unlike the lists above.
    build(payload, file, "quest",
          [&] { _quests = std::make_shared<QuestAssetList>(env, payload, caseAsset); });
}

}  // namespace game
