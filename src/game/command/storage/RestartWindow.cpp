#include "game/command/storage/RestartWindow.h"

#include "game/model/text/LocalizationController.h"
#include "game/view/windows/ConfirmWindowView.h"

namespace game {

std::shared_ptr<ConfirmWindowView> makeRestartWindow(const std::string& name,
                                                     std::shared_ptr<HardRestart> restart) {
    auto window = std::make_shared<ConfirmWindowView>();
    window->setOnlyInfo(true);
    const std::weak_ptr<ConfirmWindowView> weak = window;
    LocalizationController::addLocalizationReady("confirw_window/" + name + "/title",
                                                 [weak](const std::string& text) {
                                                     if (const auto w = weak.lock()) w->setTitleText(text);
                                                 });
    LocalizationController::addLocalizationReady("confirw_window/" + name + "/message",
                                                 [weak](const std::string& text) {
                                                     if (const auto w = weak.lock()) w->setMessageText(text);
                                                 });
    window->setOnConfirmCallback([restart = std::move(restart)] { (*restart)(); });
    return window;
}

}  // namespace game
