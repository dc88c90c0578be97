/*
 * Holds the clip for the controller's whole life; destroy() empties the signal but does not let
 * the clip go.
 */
#include "game/asset/uiElements/BaseController.h"

#include "platform/display/DisplayObjectContainer.h"

namespace game {

BaseController::BaseController(std::shared_ptr<platform::display::DisplayObjectContainer> clip)
    : _clip(std::move(clip)) {}

void BaseController::destroy() {
    _propertyChanged.removeAll();
}

}  // namespace game
