/*
 * Picks the window for an item and queues it in the windows list, looking inside a chest to see
 * whether its single content can be shown instead.
 */
#include "game/command/ShowItemInfo.h"

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/windows/InfoWindowView.h"
#include "game/view/windows/chest/WindowChestView.h"
#include "platform/core/Log.h"

namespace game {

void ShowItemInfo::execute(const std::shared_ptr<AssetItem>& asset, const std::string& kind) {
    if (!asset || !asset->id()) {
        platform::core::Log::warning("item info: an item without a name has no info window");
        return;
    }
    const auto chest = std::dynamic_pointer_cast<ChestItemAsset>(asset);
    // The limit message concerns the chest itself, so its content is not looked at.
    if (!chest || kind == LIMIT_MESSAGE) {
        openInfo(asset, kind);
        return;
    }
    const auto& drops = chest->dropAssetList();
    // A chest without a drop list counts as empty and falls through to the chest window.
    const auto entries = drops ? drops->list() : std::vector<IAssetStorage::Record>{};
    if (entries.size() == 1 && entries.front() && entries.front()->id()) {
        // The caller's kind described the chest, so it is not passed on.
        openInfo(entries.front(), "");
        return;
    }
    _windows->addWindow(std::make_shared<WindowChestView>(chest, kind));
}

void ShowItemInfo::openInfo(const std::shared_ptr<AssetItem>& record, const std::string& kind) {
    _windows->addWindow(std::make_shared<InfoWindowView>(record, kind));
}

}  // namespace game
