/*
 * Fills the three texts of a dialog line from its record once the AssetItem base is built; an
 * absent key gives an empty text.
 */
#include "game/asset/common/tutorials/DialogStepAsset.h"

namespace game {

DialogStepAsset::DialogStepAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                 const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _field(*getFirst("field", "")),
      _char(*getFirst("character", "")),
      _message(*getFirst("message", "")) {}

}  // namespace game
