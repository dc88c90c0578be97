#pragma once

#include "game/view/windows/BaseWindowView.h"

namespace game {

// The release notes of the running build and of the earlier ones, newest first, in a
// scrolling list. No pop-up: it waits while another window is open.
class WindowVersionInfoView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_version_info.zip";

    WindowVersionInfoView();
};

}  // namespace game
