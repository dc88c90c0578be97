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
    // How many steps have been saved as done.
    virtual int steps() const = 0;
    virtual int currentStepIndex() const = 0;
    // Completes the current step's condition.
    virtual void skipCurrentStep() = 0;
    // Runs the current step now and waits for its target.
    virtual void manualRunStep() = 0;
};

}  // namespace game
