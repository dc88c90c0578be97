/*
 * Copies what a step needs out of its two records at construction, and guards completion with two
 * flags that both the completing and the disposing path set before they do anything else.
 */
#include "game/model/tutorials/ConditionBase.h"

#include "game/asset/common/tutorials/ConditionAsset.h"
#include "game/asset/common/tutorials/HighliteAsset.h"
#include "game/model/tutorials/ConditionType.h"

namespace game {

// The later fields read _condition and _highlight because the parameters have been moved from, so
// those two must stay declared first.
ConditionBase::ConditionBase(std::shared_ptr<ConditionAsset> condition,
                             std::shared_ptr<HighliteAsset> highlight)
    : _condition(std::move(condition)),
      _highlight(std::move(highlight)),
      _tutorEvent(_condition->tutorEvent()),
      _locationId(_condition->locationId()),
      _locationType(_condition->locaType()),
      _items(_highlight ? _highlight->items() : std::vector<std::string>{}),
      _typeId(_condition->type().toString()),
      _conditionId(_condition->id().value_or("")) {}

void ConditionBase::completeCondition() {
    if (_completed || _disposed) return;
    // Set before the dispatch, so a listener that completes the condition again returns at the
    // guard.
    _completed = true;
    stopListening();
    _complete.dispatch();
}

void ConditionBase::dispose() {
    // Set before stopListening, which in ConditionStack reads it to decide whether to let go of
    // the room and target.
    _disposed = true;
    stopListening();
    _complete.removeAll();
    _targets.clear();
}

}  // namespace game
