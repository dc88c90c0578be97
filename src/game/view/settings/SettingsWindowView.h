#pragma once

#include "game/view/windows/BaseWindowView.h"

namespace game {

// The settings: the three volume sliders, the language, the accounts button, the
// player's server id, the build version (a tap opens the version notes), the publisher's
// and the community pages, and the intro video. No pop-up; it opens and closes with the
// Options tone and loads in the foreground.
class SettingsWindowView : public BaseWindowView {
public:
    static constexpr const char* SOUND = "app:/common/sounds/sounds/Options.mp3";

    SettingsWindowView();
};

// Connects the game to one social network or disconnects it. A pop-up: it opens over the
// settings window.
class AccountsWindowView : public BaseWindowView {
public:
    // How far the VK and Facebook rows move up into the place of the hidden Google row.
    static constexpr float ROW_SHIFT = 80;

    AccountsWindowView();
};

}  // namespace game
