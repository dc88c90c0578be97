/*
 * Reads a room's record into fields once, at construction, and builds its reward and skill-level
 * lists from the same record.
 */
#include "game/asset/common/room/RoomAsset.h"

#include "game/asset/common/AssetTextLists.h"

namespace game {

// env and source must not be moved into the base, as both lists still need them. Fields with a
// null fallback can stay unset, which callers can tell from a text; the two with an empty fallback
// cannot.
RoomAsset::RoomAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix,
                     const Arguments& customArgs)
    : AssetItem(env, source, locationPrefix, customArgs),
      _src(getFirst("src", "").value_or("")),
      _shadowsSrc(getFirst("shadows", Value::null())),
      _backSrc(getFirst("backSrc", "").value_or("")),
      _unlockKey(getFirst("key", Value::null())),
      _gameMusic(getFirst("music", Value::null())),
      _gameEmbient(getFirst("embient", Value::null())),
      _roomRewards(std::make_shared<DropAssetList>(env, source)),
      _easyItems(AssetTextLists::splitAtBlanks(getFirst("easyItems", "").value_or(""))),
      _mediumItems(AssetTextLists::splitAtBlanks(getFirst("mediumItems", "").value_or(""))),
      _hardItems(AssetTextLists::splitAtBlanks(getFirst("hardItems", "").value_or(""))),
      _roomSkillLevels(std::make_shared<RoomSkillLevelAssetList>(env, source)) {}

}  // namespace game
