#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/targetRequest/IDisplayTargetConditionParams.h"
#include "platform/mvc/Signal.h"

namespace game {

// What completes a tutorial step, and what the step's views point at while it waits.
class ICondition {
public:
    using Params = std::vector<std::shared_ptr<IDisplayTargetConditionParams>>;

    virtual ~ICondition() = default;
    // Completes the condition now (once: later calls do nothing).
    virtual void completeCondition() = 0;
    // Drops every completion listener and stops all listening.
    virtual void dispose() = 0;
    // The gesture the step teaches: "tutor_click", "tutor_move", "tutor_zoom" or "tutor_zoom_min".
    virtual const std::string& tutorEventType() const = 0;
    // Fires once, when the condition completes.
    virtual platform::mvc::Signal<>& completeSignal() = 0;
    // The display-target parameters by which the step's views find what to point at.
    virtual const Params& targets() const = 0;
    // The location value and kind ("screen", else a window's name is meant).
    virtual const std::string& locationId() const = 0;
    virtual const std::string& locationType() const = 0;
    // The highlight's target ids.
    virtual const std::vector<std::string>& items() const = 0;
    // The kind's name ("stack", "action", "dialog", "click_screen").
    virtual const std::string& typeID() const = 0;
    // The id of the target whose click completes the step.
    virtual const std::string& conditionId() const = 0;
};

}  // namespace game
