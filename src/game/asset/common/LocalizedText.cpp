/*
 * Looks a key up through the controller, which is asked for anew on each call, so one created
 * later is picked up.
 */
#include "game/asset/common/LocalizedText.h"

#include "game/model/text/LocalizationController.h"

namespace game {

std::string LocalizedText::of(const std::string& key) {
    if (const auto controller = LocalizationController::instance()) return controller->getString(key);
    return LocalizationController::NO_KEY_FOUND + key;
}

}  // namespace game
