/*
 * Closes the open windows before adding the restart window; in the reverse order the new window
 * would be closed with the rest.
 */
#include "game/command/storage/RestartUserSession.h"

#include "game/command/storage/RestartWindow.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/windows/ConfirmWindowView.h"

namespace game {

void RestartUserSession::execute() {
    const auto& windows = _currentScreen->windowsList();
    windows->closeAllWindows();
    windows->addWindow(makeRestartWindow("confirm_restart", _hardRestart));
}

}  // namespace game
