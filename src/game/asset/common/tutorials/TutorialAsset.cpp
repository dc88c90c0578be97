/*
 * Reads the event that starts a tutorial, then builds the list of its steps from the same record.
 */
#include "game/asset/common/tutorials/TutorialAsset.h"

#include "game/asset/common/cases/EventParamsReader.h"
#include "game/asset/common/tutorials/TutorialStepAssetList.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"

namespace game {

TutorialAsset::TutorialAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                             const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _eventParams(
          EventParamsReader::read(*this, EventType::QUEST, EventStatus::STARTED, DEFAULT_TRIGGER_VALUE)) {
    // The list takes this tutorial's id and location while it is being constructed, so the base
    // must be complete by now.
    _tutorialSteps = std::make_shared<TutorialStepAssetList>(this->env(), this->source(), *this);
}

TutorialAsset::~TutorialAsset() = default;

}  // namespace game
