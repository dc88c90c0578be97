/*
 * Builds a help step that is identified by its task's room, not by its own entry.
 */
#include "game/asset/common/cases/ShowMeHowStepAsset.h"

namespace game {

ShowMeHowStepAsset::ShowMeHowStepAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                       const std::string& roomID, const ShowMeHowType& type)
    : AssetItem(std::move(env), std::move(source)), _type(&type) {
    // Set in the body, after the base constructor has run, so that the room replaces any id and
    // location it left.
    _id = roomID;
    _location = {Value(roomID)};
    _idObjectToShow = *getFirst("idObjectToShow", "");
}

}  // namespace game
