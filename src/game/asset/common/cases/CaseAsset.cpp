/*
 * Keeps a case's folder and picture prefix, and looks its texts up on each request instead of
 * storing them.
 */
#include "game/asset/common/cases/CaseAsset.h"

#include "game/asset/common/AssetValues.h"

namespace game {

CaseAsset::CaseAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix,
                     const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _src(getFirst("src")),
      _newsIcons(getFirst("newsIcons")) {}

// With `src` "mill" the suffix "title" gives "cases/mill/title"; without a `src` it gives
// "cases//title".
std::string CaseAsset::textKey(const std::string& suffix) const {
    return "cases/" + _src.value_or("") + "/" + suffix;
}

std::string CaseAsset::text(const std::string& suffix) const {
    return AssetValues::localized(textKey(suffix));
}

}  // namespace game
