/*
 * Builds an event by moving its type and data into place.
 */
#include "platform/display/Event.h"

namespace platform::display {

Event::Event(std::string type, bool bubbles, std::any data)
    : _type(std::move(type)), _bubbles(bubbles), _data(std::move(data)) {}

}  // namespace platform::display
