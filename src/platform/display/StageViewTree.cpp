/*
 * Turns a stage's observer calls into signals that carry shared pointers to the objects. It
 * registers with the stage on construction and unregisters on destruction if the stage still
 * exists. Once the stage is gone, visits do nothing and no view counts as being on it.
 */
#include "platform/display/StageViewTree.h"

namespace platform::display {

StageViewTree::StageViewTree(const std::shared_ptr<Stage>& stage) : _stage(stage) {
    stage->addObserver(this);
}

StageViewTree::~StageViewTree() {
    // A stage being destroyed has expired already and hears nobody any more.
    if (const auto stage = _stage.lock()) stage->removeObserver(this);
}

void StageViewTree::forEachOnStage(const Visitor& visit) const {
    const auto stage = _stage.lock();
    if (!stage) return;
    stage->forEachObject([&visit](DisplayObject& object) { visit(object.sharedSelf()); });
}

bool StageViewTree::isOnStage(const mvc::IView& view) const {
    const auto stage = _stage.lock();
    // A view that is no DisplayObject gives null here and so counts as off the stage.
    auto* object = const_cast<DisplayObject*>(dynamic_cast<const DisplayObject*>(&view));
    return stage && object && object->stage() == stage.get();
}

void StageViewTree::objectAddedToStage(DisplayObject& object) {
    _added.dispatch(object.sharedSelf());
}

void StageViewTree::objectRemovedFromStage(DisplayObject& object) {
    _removed.dispatch(object.sharedSelf());
}

}  // namespace platform::display
