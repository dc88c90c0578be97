/*
 * Builds the low-space window; execute reads the language once and hands it to both title and
 * message, so the two texts cannot differ in language.
 */
#include "game/command/storage/NeedMoreSpace.h"

#include "game/command/storage/Megabytes.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/windows/CheckConnectWindowView.h"

namespace game {

// Russian is the one special case: each other language code, an empty one included, gets the
// English text.
std::string NeedMoreSpace::title(const std::string& language) {
    return language == LocalizationController::LANGUAGE_RU ? "Недостаточно свободного места" : "ATTENTION";
}

std::string NeedMoreSpace::message(const std::string& language, double bytes) {
    const bool russian = language == LocalizationController::LANGUAGE_RU;
    const std::optional<long long> megabytes = wholeMegabytes(bytes);
    if (!megabytes) return russian ? "Для загрузки игровых ресурсов требуется:" : "Need";
    // The size is rounded down: 157286400 bytes read "150MB", and 1048575 bytes, one short of a
    // megabyte, read "0MB".
    const std::string size = std::to_string(*megabytes) + "MB";
    return russian ? "Для загрузки игровых ресурсов требуется: " + size : "Need " + size;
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
