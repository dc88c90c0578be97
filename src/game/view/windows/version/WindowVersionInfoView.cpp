/*
 * Sets up the version window with its pack and the standard display parameters at their defaults.
 */
#include "game/view/windows/version/WindowVersionInfoView.h"

#include "game/view/windows/WindowDisplayParams.h"

namespace game {

WindowVersionInfoView::WindowVersionInfoView()
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>()) {}

}  // namespace game
