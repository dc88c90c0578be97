/*
 * Makes a new level-up window on each run and adds it to the windows list, so two runs add two
 * windows.
 */
#include "game/command/user/OpenLevelUpWindow.h"

#include "game/model/windows/WindowsList.h"
#include "game/view/windows/levelup/LevelUpWindowView.h"

namespace game {

void OpenLevelUpWindow::inject(platform::mvc::Injector& in) {
    in.fill(_windowsList);
}

void OpenLevelUpWindow::execute() {
    _windowsList->addWindow(std::make_shared<LevelUpWindowView>());
}

}  // namespace game
