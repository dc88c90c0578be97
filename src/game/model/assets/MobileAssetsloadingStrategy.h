#pragma once

#include <memory>

#include "game/model/assets/IAssetsLoadingStrategy.h"
#include "platform/mvc/Injector.h"

namespace game {

class NtfResourceCheckStarted;

// Assets come from packs kept in the storage folder: loading starts with the pack check.
class MobileAssetsloadingStrategy : public IAssetsLoadingStrategy {
public:
    void inject(platform::mvc::Injector& in);
    void load() override;

private:
    std::shared_ptr<NtfResourceCheckStarted> _ntfResourceCheckStarted;
};

}  // namespace game
