/*
 * Reads a step's dialog list, which may be absent: opensWithDialog() then answers false and
 * lines() gives an empty vector. Otherwise lines() has TutorUtils turn the list into objects and
 * copies four text fields of each into a DialogLine.
 */
#include "game/model/tutorials/TutorialDialogs.h"

#include "game/asset/common/tutorials/DialogStepAssetList.h"
#include "game/asset/common/tutorials/TutorialStepAsset.h"
#include "game/utils/TutorUtils.h"

namespace game {

bool TutorialDialogs::opensWithDialog(const TutorialStepAsset& step) {
    return step.tutorDialogs() && step.tutorDialogs()->getDialogStepAsset(OPENING_LINE) != nullptr;
}

std::vector<DialogLine> TutorialDialogs::lines(const TutorialStepAsset& step) {
    std::vector<DialogLine> out;
    if (!step.tutorDialogs()) return out;
    const auto objects = TutorUtils::prepareDialogObjectsList(step.tutorDialogs()->list());
    if (!objects) return out;
    // A missing key gives an empty string, so an incomplete object still yields a line.
    const auto text = [](const platform::core::Value& object, const char* key) {
        const platform::core::Value* value = object.find(key);
        return value ? value->toText() : std::string();
    };
    for (const auto& object : *objects)
        out.push_back(
            {text(object, "id"), text(object, "field"), text(object, "character"), text(object, "message")});
    return out;
}

}  // namespace game
