/*
 * Converts dialog step assets into keyed value objects, building each through the same helper so
 * that they all carry the same four keys.
 */
#include "game/utils/TutorUtils.h"

#include "game/asset/common/tutorials/DialogStepAsset.h"
#include "game/utils/StaticConstSheet.h"

namespace game {

platform::core::Value TutorUtils::createDialogObject(const std::string& id, const std::string& char_,
                                                     const std::string& field, const std::string& message) {
    Value object = Value::object();
    object.set(StaticConstSheet::ID, id);
    object.set(StaticConstSheet::FIELD, field);
    object.set(StaticConstSheet::CHAR, char_);
    object.set(StaticConstSheet::MESSAGE, message);
    return object;
}

std::optional<std::vector<platform::core::Value>> TutorUtils::prepareDialogObjectsList(
    const std::vector<std::shared_ptr<AssetItem>>& list) {
    // The first element decides for the whole list: if it is null or of another type, the result
    // is none even when dialog lines follow. A returned list therefore holds at least one object.
    if (list.empty() || !std::dynamic_pointer_cast<DialogStepAsset>(list.front())) return std::nullopt;
    std::vector<Value> dialogs;
    // The cast also skips null entries, and a line without an id gets an empty text.
    for (const auto& record : list)
        if (const auto line = std::dynamic_pointer_cast<DialogStepAsset>(record))
            dialogs.push_back(
                createDialogObject(line->id().value_or(""), line->char_(), line->field(), line->message()));
    return dialogs;
}

}  // namespace game
