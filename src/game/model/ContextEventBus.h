#pragma once

#include "platform/display/EventDispatcher.h"

namespace game {

// The context's shared bus of plain named events, which any mediator may send or hear; it
// lives as long as the context.
class ContextEventBus : public platform::display::EventDispatcher {};

}  // namespace game
