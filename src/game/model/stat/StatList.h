#pragma once

#include <map>
#include <memory>

#include "game/utils/extensions/actor/IService.h"
#include "platform/mvc/Injector.h"

namespace game {

class CommonAssets;
class Stat;
class StatAsset;
class StatAssetList;
class StatController;

// The controllers of the room statistics, one per stat definition, made on the first
// request and kept for the rest of the run. When registered it takes the stat
// definitions of the common assets, once those are mapped.
class StatList : public IService {
public:
    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override {}

    // Fails with an Error when `statAsset` is null.
    std::shared_ptr<StatController> getStat(const std::shared_ptr<StatAsset>& statAsset);
    // The controller of the definition named after `stat`; a MessageError when the common
    // data defines no such statistic.
    std::shared_ptr<StatController> getStat(const Stat& stat);

    // None before the common assets are mapped.
    const std::shared_ptr<StatAssetList>& statAssetsList() const { return _statAssets; }

private:
    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<StatAssetList> _statAssets;
    std::map<std::shared_ptr<StatAsset>, std::shared_ptr<StatController>> _controllers;
};

}  // namespace game
