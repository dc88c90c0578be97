#pragma once

#include <memory>

namespace game {

class TutorialStepImpl;

// A view that shows a tutorial step.
class ITutorialStepView {
public:
    virtual ~ITutorialStepView() = default;
    virtual const std::shared_ptr<TutorialStepImpl>& tutorialStep() const = 0;
};

// A step view that points at the step's targets: items of a room or UI controls.
class IStackItemsView : public ITutorialStepView {};

}  // namespace game
