/*
 * Matches the highlighted UI item by name and lets the first power-up activation end in the base's
 * completeCondition, which calls stopListening here to drop the connection.
 */
#include "game/model/tutorials/ConditionAction.h"

#include "game/asset/common/tutorials/ConditionActionAsset.h"
#include "game/asset/common/tutorials/HighliteAsset.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/targetRequest/DisplayTargetConditionParams.h"
#include "game/notify/NtfPlayRoomPowerupActivated.h"

namespace game {

ConditionAction::ConditionAction(std::shared_ptr<ConditionActionAsset> condition,
                                 std::shared_ptr<HighliteAsset> highlight)
    : ConditionBase(std::move(condition), std::move(highlight)) {
    // With no highlight record, or one without an id, the name is empty, yet the target is still
    // listed.
    const std::string name = highlightAsset() ? highlightAsset()->id().value_or("") : "";
    _targets.push_back(
        std::make_shared<DisplayTargetConditionParams>(name, [name](const DisplayTargetCandidate& candidate) {
            // get_if gives null for a candidate of another kind, and the clip pointer it finds may
            // itself be null; neither matches.
            const auto* const* clip = std::get_if<const UIClip*>(&candidate);
            return clip && *clip && (*clip)->getUIItem(name) != nullptr;
        }));
}

void ConditionAction::inject(platform::mvc::Injector& in) {
    if (!in.hasMapping<NtfPlayRoomPowerupActivated>()) return;
    _powerup =
        in.getInstance<NtfPlayRoomPowerupActivated>()->addOnce([this](const std::shared_ptr<PowerUP>&) {
            if (conditionId() == POWERUP) completeCondition();
        });
}

void ConditionAction::stopListening() {
    _powerup.reset();
}

}  // namespace game
