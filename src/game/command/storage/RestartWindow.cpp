/*
 * Builds and wires the restart window but does not show it; the caller adds it to a window list.
 */
#include "game/command/storage/RestartWindow.h"

#include "game/view/windows/ConfirmWindowView.h"
#include "game/view/windows/LocalisedWindowTexts.h"

namespace game {

std::shared_ptr<ConfirmWindowView> makeRestartWindow(const std::string& name,
                                                     std::shared_ptr<HardRestart> restart) {
    auto window = std::make_shared<ConfirmWindowView>();
    window->setOnlyInfo(true);
    localiseTitleAndMessage(window, "confirw_window/" + name + "/title",
                            "confirw_window/" + name + "/message");
    // The callback takes over the restart handle and dereferences it on confirmation, so the
    // handle must not be null.
    window->setOnConfirmCallback([restart = std::move(restart)] { (*restart)(); });
    return window;
}

}  // namespace game
