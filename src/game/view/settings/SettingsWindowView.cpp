/*
 * Both constructors only hand the base window its layout link, display parameters and tone; the
 * accounts window borrows the settings window's tone, so both sound alike.
 */
#include "game/view/settings/SettingsWindowView.h"

#include "game/utils/Links.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

SettingsWindowView::SettingsWindowView()
    : BaseWindowView(Links::WINDOWS_SETTINGS, std::make_shared<StandartWindowDisplayParams>(), false, SOUND) {
}

AccountsWindowView::AccountsWindowView()
    : BaseWindowView(Links::WINDOWS_ACCOUNTS, std::make_shared<StandartWindowDisplayParams>(true), false,
                     SettingsWindowView::SOUND) {}

}  // namespace game
