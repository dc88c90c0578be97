#include "game/model/assets/CommonAssets.h"

#include <exception>

#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/asset/common/bank/BankAssetList.h"
#include "game/asset/common/buffs/BuffAssetList.h"
#include "game/asset/common/inventory/InventoryAsset.h"
#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/asset/common/project/ProjectFile.h"
#include "game/asset/common/project/ProjectFileLoader.h"
#include "game/model/Environment.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfInitUserProfile.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace game {

void CommonAssets::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_assets, _environment, _rootScope, _ntfInitUserProfile);
}

void CommonAssets::register_() {
    _loader = std::make_shared<ProjectFileLoader>(_assets);
    const std::weak_ptr<CommonAssets> weak = weak_from_this();
    _loader->load(ProjectFile::COMMON_FILE, [weak](const ProjectFileLoader::Result& result) {
        const auto self = weak.lock();
        if (!self) return;
        if (!result.ok()) {
            self->_error = result.error;
            platform::core::Log::error("common assets: " + result.error);
            return;
        }
        self->build(result.payload);
    });
}

void CommonAssets::remove() {
    if (_loader) _loader->cancel();
}

void CommonAssets::build(const platform::core::Value& payload) {
    try {
        const auto scope = ProjectFile::scopeFor("common", _rootScope, _environment->proxy());
        auto records = std::make_shared<CommonProjectAssets>(scope, payload);
        records->registerValues(*_injector);
        _records = std::move(records);
    } catch (const std::exception& e) {
        const auto* error = dynamic_cast<const platform::core::Error*>(&e);
        _error = error ? error->message() : e.what();
        platform::core::Log::error("common assets: " + _error);
        return;
    }
    if (_injector->hasMapping<LocalizationController>()) _injector->getInstance<LocalizationController>();
    _ntfInitUserProfile->dispatch();
}

std::shared_ptr<MarathonAsset> CommonAssets::marathonAsset() const {
    return _records ? _records->marathonAsset() : nullptr;
}
std::shared_ptr<BuffAssetList> CommonAssets::buffAssetList() const {
    return _records ? _records->buffAssetList() : nullptr;
}
std::shared_ptr<BankAssetList> CommonAssets::bankAssetList() const {
    return _records ? _records->bankAssetList() : nullptr;
}
std::shared_ptr<SpecialOfferAssetList> CommonAssets::specialOfferAssetList() const {
    return _records ? _records->specialOfferAssetList() : nullptr;
}
std::shared_ptr<CollectionAssetList> CommonAssets::collectionAsset() const {
    return _records ? _records->collectionAsset() : nullptr;
}
std::shared_ptr<AnomalyAssetList> CommonAssets::anomalyAssetList() const {
    return _records ? _records->anomalyAssetList() : nullptr;
}
std::shared_ptr<InventoryAsset> CommonAssets::inventoryAsset() const {
    return _records ? _records->inventoryAsset() : nullptr;
}
std::shared_ptr<StatAssetList> CommonAssets::statAssetsList() const {
    return _records ? _records->statAssetsList() : nullptr;
}

std::shared_ptr<BuffAsset> CommonAssets::getBuffAsset(const std::string& name) const {
    return _records ? _records->buffAssetList()->getBuffAsset(name) : nullptr;
}

std::shared_ptr<BankAsset> CommonAssets::getBankAsset(const std::string& name) const {
    return _records ? _records->bankAssetList()->getBankAsset(name) : nullptr;
}

std::shared_ptr<InventoryItemAsset> CommonAssets::getItemAsset(const std::string& name) const {
    return _records ? _records->inventoryAsset()->getItemAsset(name) : nullptr;
}

std::vector<std::shared_ptr<InventoryItemAsset>> CommonAssets::getItemAssetsByType(
    const std::string& type) const {
    return _records ? _records->inventoryAsset()->getItemAssetsByType(type)
                    : std::vector<std::shared_ptr<InventoryItemAsset>>{};
}

}  // namespace game
