#pragma once

#include <memory>

#include "game/asset/common/AssetItem.h"
#include "game/model/interviews/EventParams.h"

namespace game {

class TutorialStepAssetList;

// A tutorial: its steps and the story event that starts it (the first quest of case 1
// starting, without `onEvent`).
class TutorialAsset : public AssetItem {
public:
    static inline const std::string DEFAULT_TRIGGER_VALUE = "1";

    TutorialAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                  const Arguments& customArgs = Value());
    ~TutorialAsset() override;

    const std::shared_ptr<TutorialStepAssetList>& tutorialSteps() const { return _tutorialSteps; }
    const EventParams& eventParams() const { return _eventParams; }

private:
    EventParams _eventParams;
    std::shared_ptr<TutorialStepAssetList> _tutorialSteps;
};

}  // namespace game
