/*
 * Reads one interview line: text key, speaker and entry mode.
 */
#include "game/asset/common/interviews/ReplicAsset.h"

#include "game/model/interviews/DisplayParam.h"

namespace game {

// Without `display`, the name of `PUSH` goes through the same parse. `_displayParam` keeps the
// address of the parsed constant and does not own it.
ReplicAsset::ReplicAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix,
                         const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _message(getFirst("message")),
      _characterID(*getFirst("character", "")),
      _displayParam(&DisplayParam::parse(*getFirst("display", DisplayParam::PUSH.name()))) {}

}  // namespace game
