#pragma once

#include <string>

#include "platform/display/Event.h"

namespace game {

// The display event by which a view tells the tutorial which gesture the player made; it
// does not bubble. A condition's "tutorEvent" names the gesture its step teaches.
class TutorialEvent : public platform::display::Event {
public:
    static constexpr const char* TUTOR_CLICK = "tutor_click";
    static constexpr const char* TUTOR_MOVE = "tutor_move";
    static constexpr const char* TUTOR_ZOOM = "tutor_zoom";
    static constexpr const char* TUTOR_ZOOM_MIN = "tutor_zoom_min";

    explicit TutorialEvent(const std::string& type) : platform::display::Event(type, false) {}

    static bool isZoom(const std::string& name) { return name == TUTOR_ZOOM || name == TUTOR_ZOOM_MIN; }
};

}  // namespace game
