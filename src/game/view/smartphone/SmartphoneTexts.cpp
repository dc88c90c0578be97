/*
 * Looks phone texts up in the shared localisation, falling back to the key until one is loaded.
 */
#include "game/view/smartphone/SmartphoneTexts.h"

#include "game/model/text/LocalizationController.h"

namespace game {

std::string SmartphoneTexts::text(const std::string& key) {
    const auto texts = LocalizationController::instance();
    return texts && texts->loaded() ? texts->getString(key) : key;
}

}  // namespace game
