/*
 * Fills the title and message in before the window joins the windows list, so it is not added
 * without them.
 */
#include "game/command/store/PurchaseFail.h"

#include "game/model/windows/WindowsList.h"
#include "game/view/windows/CheckConnectWindowView.h"
#include "game/view/windows/LocalisedWindowTexts.h"

namespace game {

void PurchaseFail::execute() {
    auto window = std::make_shared<CheckConnectWindowView>();
    localiseTitleAndMessage(window, TITLE_KEY, MESSAGE_KEY);
    _windowsList->addWindow(window);
}

}  // namespace game
