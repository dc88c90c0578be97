#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/tutorials/DialogStepAsset.h"

namespace game {

// The dialog lines of a tutorial step ("stepDialog"), shown in list order.
class DialogStepAssetList : public AssetStorage {
public:
    static inline const std::string FIRST_LINE = "1";

    DialogStepAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source);

    std::shared_ptr<DialogStepAsset> getDialogStepAsset(const std::string& name) const {
        return getAs<DialogStepAsset>(name);
    }
};

}  // namespace game
