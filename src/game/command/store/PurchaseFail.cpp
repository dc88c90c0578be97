#include "game/command/store/PurchaseFail.h"

#include <string>

#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/windows/CheckConnectWindowView.h"

namespace game {

void PurchaseFail::execute() {
    auto window = std::make_shared<CheckConnectWindowView>();
    const std::weak_ptr<CheckConnectWindowView> weak = window;
    LocalizationController::addLocalizationReady(TITLE_KEY, [weak](const std::string& text) {
        if (const auto shown = weak.lock()) shown->setTitleText(text);
    });
    LocalizationController::addLocalizationReady(MESSAGE_KEY, [weak](const std::string& text) {
        if (const auto shown = weak.lock()) shown->setMessageText(text);
    });
    _windowsList->addWindow(window);
}

}  // namespace game
