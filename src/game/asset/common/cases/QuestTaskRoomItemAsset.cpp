/*
 * Reads the item to collect; count and attempts fall back to 1, and itemID stays none when absent.
 */
#include "game/asset/common/cases/QuestTaskRoomItemAsset.h"

namespace game {

QuestTaskRoomItemAsset::QuestTaskRoomItemAsset(std::shared_ptr<AssetEnvironment> env, Value source)
    : AssetItem(std::move(env), std::move(source)),
      _itemID(getFirst("itemID")),
      _count(getFirstInt("count", 1)),
      _attempts(getFirstNum("attempts", 1)) {}

}  // namespace game
