#pragma once

namespace platform::display {

class DisplayObject;

// Hears every object that joins or leaves a stage (either of its trees), one call per
// object of a subtree, right before that object's "addedToStage" or "removedFromStage"
// event. Every "removed" follows an "added" of the same object. The mediator map builds
// and destroys mediators from these calls.
class StageObserver {
public:
    virtual ~StageObserver() = default;
    virtual void objectAddedToStage(DisplayObject& object) = 0;
    virtual void objectRemovedFromStage(DisplayObject& object) = 0;
};

}  // namespace platform::display
