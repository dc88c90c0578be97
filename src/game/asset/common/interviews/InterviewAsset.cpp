/*
 * Builds an interview from its record: the nested lines, the background, the ambience and the
 * starting event.
 */
#include "game/asset/common/interviews/InterviewAsset.h"

#include "game/asset/common/cases/EventParamsReader.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"

namespace game {

// The lines are read from the interview's own record and take its `location()`, which is available
// only because the base is built first.
InterviewAsset::InterviewAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                               const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _replics(std::make_shared<ReplicAssetList>(this->env(), this->source(), location())),
      _background(getFirst("background")),
      _gameEmbient(getFirst("embient", Value::null())),
      _eventParams(EventParamsReader::read(*this, EventType::NONE, EventStatus::COMPLETED, std::nullopt)) {}

}  // namespace game
