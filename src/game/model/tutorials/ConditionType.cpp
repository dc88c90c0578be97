/*
 * Turns a record into the condition object of its kind, choosing by the address of the kind
 * constant and then by the record's class.
 */
#include "game/model/tutorials/ConditionType.h"

#include "game/asset/common/AssetValues.h"
#include "game/model/tutorials/ConditionAction.h"
#include "game/model/tutorials/ConditionStack.h"
#include "platform/core/Error.h"

namespace game {

std::string ConditionType::kindName(const Value& condition) {
    return AssetValues::memberText(condition, "type").value_or("");
}

std::shared_ptr<ConditionBase> ConditionType::createCondition(
    const std::shared_ptr<ConditionAsset>& condition, const std::shared_ptr<HighliteAsset>& highlight) const {
    // A stack kind given a record of another class falls to the throw below instead of becoming an
    // action condition.
    if (this == &STACK) {
        if (auto stack = std::dynamic_pointer_cast<ConditionStackAsset>(condition))
            return std::make_shared<ConditionStack>(stack, highlight);
    } else if (auto action = std::dynamic_pointer_cast<ConditionActionAsset>(condition)) {
        // Dialog and action kinds share one record class, so the kind has to decide; "action" and
        // "click_screen" both become a ConditionAction.
        if (this == &DIALOG) return std::make_shared<ConditionDialog>(action, highlight);
        return std::make_shared<ConditionAction>(action, highlight);
    }
    throw platform::core::Error("ConditionType: the condition " + condition->id().value_or("") +
                                " was not read as a " + toString() + " condition");
}

}  // namespace game
