#pragma once

#include <memory>
#include <string>

#include "game/model/text/LocalizationController.h"

namespace game {

// Gives a window its title and message from the localisation as soon as the texts are
// in; a window that is gone by then is skipped.
template <class Window>
void localiseTitleAndMessage(const std::shared_ptr<Window>& window, const std::string& titleKey,
                             const std::string& messageKey) {
    const std::weak_ptr<Window> weak = window;
    LocalizationController::addLocalizationReady(titleKey, [weak](const std::string& text) {
        if (const auto shown = weak.lock()) shown->setTitleText(text);
    });
    LocalizationController::addLocalizationReady(messageKey, [weak](const std::string& text) {
        if (const auto shown = weak.lock()) shown->setMessageText(text);
    });
}

}  // namespace game
