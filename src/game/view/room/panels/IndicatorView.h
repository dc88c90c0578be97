#pragma once

#include "platform/display/Sprite.h"

namespace game {

// One lamp: an empty container that its mediator fills with the lamp's clip.
class IndicatorView : public platform::display::Sprite {};

}  // namespace game
