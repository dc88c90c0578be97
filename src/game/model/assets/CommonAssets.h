#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"

namespace game {

class AnomalyAssetList;
class AssetEnvironmentRoot;
class Assets;
class BankAsset;
class BankAssetList;
class BuffAsset;
class BuffAssetList;
class CollectionAssetList;
class CommonProjectAssets;
class Environment;
class InventoryAsset;
class InventoryItemAsset;
class MarathonAsset;
class NtfInitUserProfile;
class ProjectFileLoader;
class SpecialOfferAssetList;
class StatAssetList;

// The common project data. When registered it loads "common/_project.json" with the
// files it includes, builds every common record in the scope "common" (the
// application's variables known to its templates), registers the section records in
// the container, creates the localisation service when one is mapped, and dispatches
// NtfInitUserProfile.
//
// A file that cannot be had gives empty lists and default sections. A file that is
// broken, or a record that fails to build, is logged with the file and the section:
// nothing is registered and the profile does not start, and `error` says why.
class CommonAssets : public IService, public std::enable_shared_from_this<CommonAssets> {
public:
    void inject(platform::mvc::Injector& in);
    void register_() override;
    // Ends a load still under way.
    void remove() override;

    bool ready() const { return _records != nullptr; }
    const std::string& error() const { return _error; }
    // Every common list and section; none until the file is built.
    const std::shared_ptr<CommonProjectAssets>& records() const { return _records; }

    std::shared_ptr<MarathonAsset> marathonAsset() const;
    std::shared_ptr<BuffAssetList> buffAssetList() const;
    std::shared_ptr<BankAssetList> bankAssetList() const;
    std::shared_ptr<SpecialOfferAssetList> specialOfferAssetList() const;
    std::shared_ptr<CollectionAssetList> collectionAsset() const;
    std::shared_ptr<AnomalyAssetList> anomalyAssetList() const;
    std::shared_ptr<InventoryAsset> inventoryAsset() const;
    std::shared_ptr<StatAssetList> statAssetsList() const;
    std::shared_ptr<BuffAsset> getBuffAsset(const std::string& name) const;
    std::shared_ptr<BankAsset> getBankAsset(const std::string& name) const;
    // Over the common items, into which the cases' items are merged as cases load.
    std::shared_ptr<InventoryItemAsset> getItemAsset(const std::string& name) const;
    std::vector<std::shared_ptr<InventoryItemAsset>> getItemAssetsByType(const std::string& type) const;

private:
    void build(const platform::core::Value& payload);

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<Environment> _environment;
    std::shared_ptr<AssetEnvironmentRoot> _rootScope;
    std::shared_ptr<NtfInitUserProfile> _ntfInitUserProfile;
    std::shared_ptr<ProjectFileLoader> _loader;
    std::shared_ptr<CommonProjectAssets> _records;
    std::string _error;
};

}  // namespace game
