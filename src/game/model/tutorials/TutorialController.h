#pragma once

#include <memory>
#include <string>

namespace game {

class Tutorial;

// The tutorial service as windows ask it, through the injector each time: a window works
// without one (no tutorial runs), and the service may be mapped, or taken away on a
// restart, while windows live.
class TutorialController {
public:
    virtual ~TutorialController() = default;
    // The tutorial of that name that has not completed, or none.
    virtual std::shared_ptr<Tutorial> getTutor(const std::string& name) const = 0;
    // A manually run step is under way.
    virtual bool manualStepActive() const = 0;
    // Some tutorial is active.
    virtual bool isActiveTutor() const = 0;
    // The current step of some tutorial waits for the target of that id.
    virtual bool isActiveTarget(const std::string& id) const = 0;
};

}  // namespace game
