#pragma once

#include <memory>
#include <string>

namespace game {

class TutorialStep;

// A tutorial, as the views that host tutorial targets see it: its name, whether it has
// started or completed, and its current step.
class Tutorial {
public:
    virtual ~Tutorial() = default;
    virtual const std::string& name() const = 0;
    virtual bool started() const = 0;
    virtual bool completed() const = 0;
    // The step now under way, or none.
    virtual std::shared_ptr<TutorialStep> tutorialStep() const = 0;
};

}  // namespace game
