#pragma once

#include <string>

namespace game {

// One step of a tutorial, as the views that host tutorial targets see it.
class TutorialStep {
public:
    virtual ~TutorialStep() = default;
    // Whether the step takes every touch of the screen while it is shown.
    virtual bool lockScreen() const = 0;
    // The location or window its condition is shown in ("play_room" for the room screen).
    virtual std::string locationId() const = 0;
    // The kind of its condition ("click_screen": any touch meets it).
    virtual std::string conditionType() const = 0;
};

}  // namespace game
