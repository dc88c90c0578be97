#pragma once

#include "platform/display/Sprite.h"

namespace game {

// The overlay of a screen, above its content: a plain container that its mediator keeps
// at the UI scale.
class UILayerView : public platform::display::Sprite {};

}  // namespace game
