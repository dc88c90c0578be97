#pragma once

#include <memory>

#include "platform/display/Stage.h"
#include "platform/display/StageObserver.h"
#include "platform/mvc/IViewTree.h"

namespace platform::display {

// The display list as the mediator map and a context's stage synchronisation see it:
// every object that joins or leaves either tree of the stage is reported, one report per
// object, parents first, before the object hears its own "addedToStage" or
// "removedFromStage".
class StageViewTree final : public mvc::IViewTree, private StageObserver {
public:
    explicit StageViewTree(const std::shared_ptr<Stage>& stage);
    ~StageViewTree() override;
    StageViewTree(const StageViewTree&) = delete;
    StageViewTree& operator=(const StageViewTree&) = delete;

    ViewSignal& addedToStage() override { return _added; }
    ViewSignal& removedFromStage() override { return _removed; }
    void forEachOnStage(const Visitor& visit) const override;
    bool isOnStage(const mvc::IView& view) const override;

private:
    void objectAddedToStage(DisplayObject& object) override;
    void objectRemovedFromStage(DisplayObject& object) override;

    // Not owned: the stage owns the objects that own this adapter.
    std::weak_ptr<Stage> _stage;
    ViewSignal _added;
    ViewSignal _removed;
};

}  // namespace platform::display
