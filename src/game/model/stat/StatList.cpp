/*
 * Hands out one controller per stat definition and makes it on demand. inject must run before
 * register_, which takes the definitions that a lookup by Stat searches; a lookup by definition
 * works without them.
 */
#include "game/model/stat/StatList.h"

#include "game/asset/common/stat/StatAssetList.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/stat/Stat.h"
#include "game/model/stat/StatController.h"
#include "platform/core/Error.h"

namespace game {

void StatList::inject(platform::mvc::Injector& in) {
    if (in.hasMapping<CommonAssets>()) in.fill(_commonAssets);
}

void StatList::register_() {
    if (_commonAssets) _statAssets = _commonAssets->statAssetsList();
}

std::shared_ptr<StatController> StatList::getStat(const std::shared_ptr<StatAsset>& statAsset) {
    if (!statAsset) throw platform::core::Error("StatList: no stat definition to get the controller of");
    auto& controller = _controllers[statAsset];
    // Tests the pointer rather than the insertion, so an entry left null by a failed construction
    // is filled on the next request.
    if (!controller) controller = std::make_shared<StatController>(statAsset);
    return controller;
}

std::shared_ptr<StatController> StatList::getStat(const Stat& stat) {
    const auto asset = _statAssets ? _statAssets->getAssetByType(stat) : nullptr;
    if (!asset) throw platform::core::MessageError("StatList: no stat definition " + stat.name());
    return getStat(asset);
}

}  // namespace game
