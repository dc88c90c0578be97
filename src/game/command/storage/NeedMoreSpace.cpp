#include "game/command/storage/NeedMoreSpace.h"

#include <cmath>

#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/windows/CheckConnectWindowView.h"

namespace game {

long long NeedMoreSpace::megabytes(double bytes) {
    return static_cast<long long>(std::floor(bytes / 1024 / 1024));
}

std::string NeedMoreSpace::title(const std::string& language) {
    return language == LocalizationController::LANGUAGE_RU ? "Недостаточно свободного места" : "ATTENTION";
}

std::string NeedMoreSpace::message(const std::string& language, double bytes) {
    const std::string size = std::to_string(megabytes(bytes)) + "MB";
    return language == LocalizationController::LANGUAGE_RU ? "Для загрузки игровых ресурсов требуется: " + size
                                                            : "Need " + size;
}

void NeedMoreSpace::execute(double bytes) {
    const std::string language = LocalizationController::currentLanguage();
    auto window = std::make_shared<CheckConnectWindowView>();
    window->setTitleText(title(language));
    window->setMessageText(message(language, bytes));
    window->setCanClose(false);
    _windowsList->addWindow(window);
}

}  // namespace game
