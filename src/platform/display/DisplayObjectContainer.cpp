/*
 * Keeps a container's ordered child list and announces its changes through events. Adding detaches
 * the child from its old parent, inserts it and then tells it; removing tells it first and erases
 * it afterwards. Both send stage events through dispatchStageEvent, which walks a snapshot of the
 * child's subtree. Listeners run between these steps and may edit the same tree, so parents and
 * indexes are read again before they are relied on. Edits of the list invalidate the draw list
 * that render() uses.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/display/Stage.h"

namespace platform::display {

namespace {
const std::shared_ptr<DisplayObject> NO_CHILD;

// Lists the object before its descendants. The copied shared pointers keep every listed object
// alive even if a listener later drops it from the tree.
void collectInto(DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& out,
                 std::shared_ptr<DisplayObject> self) {
    out.push_back(std::move(self));
    if (auto* container = object.asContainer()) {
        for (const auto& child : container->children()) collectInto(*child, out, child);
    }
}
}  // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children may outlive the container through other owners, and their plain parent pointer
    // would then dangle.
    for (auto& child : _children) child->_parent = nullptr;
}

void DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument("addChildAt: the child is null");
    if (index < 0 || index > numChildren())
        throw std::out_of_range("addChildAt: index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(numChildren()));
    if (child.get() == this) throw std::invalid_argument("addChildAt: a container cannot contain itself");
    // contains() climbs from this container to its root, so meeting the child on the way means the
    // insertion would close a cycle.
    if (auto* childContainer = child->asContainer(); childContainer && childContainer->contains(this))
        throw std::invalid_argument("addChildAt: a container cannot contain one of its ancestors");

    if (child->_parent == this) {
        // The child already counts among the children, so the last valid index is one lower: with
        // three children, addChild passes 3 and the child goes to 2.
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return;
    }
    child->removeFromParent();
    // A listener of the removal may have changed this container.
    if (child->_parent) return;
    // Listeners of the removal may also have shrunk this container, leaving the checked index past
    // the end.
    index = std::min(index, numChildren());
    _children.insert(_children.begin() + index, child);
    child->_parent = this;
    _drawList.invalidate();

    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    // An "added" listener may have moved the child elsewhere; the stage event is then left to the
    // call that moved it.
    if (child->_parent == this && stage()) dispatchStageEvent(*child, true);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    const int index = getChildIndex(child);
    if (index < 0) return nullptr;
    return removeChildAt(index, dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("removeChildAt: index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(numChildren() - 1));
    std::shared_ptr<DisplayObject> child = _children[static_cast<size_t>(index)];
    // The child is still attached here, so the event can bubble through its ancestors and stage()
    // still finds the stage.
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (child->_parent == this && stage()) dispatchStageEvent(*child, false);

    // The listeners may have moved the child already.
    const int now = getChildIndex(child.get());
    if (now >= 0) {
        _children.erase(_children.begin() + now);
        child->_parent = nullptr;
        _drawList.invalidate();
    }
    if (dispose) child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex, bool dispose) {
    if (endIndex < 0 || endIndex >= numChildren()) endIndex = numChildren() - 1;
    if (beginIndex < 0) beginIndex = 0;
    // Each removal shifts the rest down, so the same index is removed repeatedly: 1 to 3 removes
    // index 1 three times. The second test ends the loop early when listeners have removed
    // children too.
    for (int i = beginIndex; i <= endIndex && beginIndex < numChildren(); ++i)
        removeChildAt(beginIndex, dispose);
}

const std::shared_ptr<DisplayObject>& DisplayObjectContainer::getChildAt(int index) const {
    // With three children, -1 becomes 2, the last child, while -4 stays negative and yields null.
    if (index < 0) index += numChildren();
    if (index < 0 || index >= numChildren()) return NO_CHILD;
    return _children[static_cast<size_t>(index)];
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& child : _children)
        if (child->name() == name) return child.get();
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    const int old = getChildIndex(child);
    if (old < 0) throw std::invalid_argument("setChildIndex: not a child of this container");
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("setChildIndex: index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(numChildren() - 1));
    if (old == index) return;
    auto moved = _children[static_cast<size_t>(old)];
    _children.erase(_children.begin() + old);
    // The index counts after the erase: moving A in [A, B, C] to 2 gives [B, C, A].
    _children.insert(_children.begin() + index, std::move(moved));
    _drawList.invalidate();
    if (Stage* onStage = stage()) onStage->enterFrameListenersChanged();
}

void DisplayObjectContainer::swapChildren(DisplayObject* first, DisplayObject* second) {
    const int a = getChildIndex(first), b = getChildIndex(second);
    if (a < 0 || b < 0) throw std::invalid_argument("swapChildren: not a child of this container");
    std::swap(_children[static_cast<size_t>(a)], _children[static_cast<size_t>(b)]);
    _drawList.invalidate();
    if (Stage* onStage = stage()) onStage->enterFrameListenersChanged();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* current = object; current; current = current->parent())
        if (current == this) return true;
    return false;
}

Rect DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) {
    // With no children the bounds shrink to this container's origin, as seen in the target space,
    // with zero size.
    if (_children.empty()) {
        const Point origin = geometry::transform(getTransformationMatrix(targetSpace), {0, 0});
        return Rect{origin.x, origin.y, 0, 0};
    }
    bool first = true;
    Rect result;
    for (const auto& child : _children) {
        const Rect bounds = child->getBounds(targetSpace);
        if (first) {
            result = bounds;
            first = false;
            continue;
        }
        // Edges are merged, not sizes: {0, 0, 10, 10} and {5, -5, 10, 10} give left 0, top -5,
        // right 15, bottom 10, hence {0, -5, 15, 15}.
        const float left = std::min(result.x, bounds.x);
        const float top = std::min(result.y, bounds.y);
        const float right = std::max(result.x + result.width, bounds.x + bounds.width);
        const float bottom = std::max(result.y + result.height, bounds.y + bounds.height);
        result = Rect{left, top, right - left, bottom - top};
    }
    return result;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        DisplayObject& child = **it;
        if (child.isMask()) continue;
        // The child's matrix maps to this space, so its inverse brings the point into the child's,
        // where both the mask test and the hit test expect it.
        const Point inChild = geometry::transform(child.transformationMatrix().inverted(), local);
        if (!child.hitTestMask(inChild)) continue;
        if (DisplayObject* hit = child.hitTest(inChild)) return _touchGroup ? this : hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(RenderContext& context) {
    _drawList.render(_children, context);
}

void DisplayObjectContainer::dispose() {
    // Indexing checks the size anew at each step, so the loop holds no iterator that a change of
    // the list during disposal could invalidate. The children stay in the list.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->dispose();
    DisplayObject::dispose();
}

void DisplayObjectContainer::collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& out) {
    collectInto(*this, out, sharedSelf());
}

void DisplayObjectContainer::dispatchStageEvent(DisplayObject& child, bool added) {
    Stage* const target = stage();
    std::vector<std::shared_ptr<DisplayObject>> subtree;
    // The child must still be in this container, for its index is used unchecked; both callers
    // test its parent first.
    collectInto(child, subtree, _children[static_cast<size_t>(getChildIndex(&child))]);
    for (const auto& object : subtree) {
        // The stage's enter-frame listeners: each listening object of the subtree joins
        // or leaves them, whatever it is told below.
        if (object->_hearsEnterFrame) target->enterFrameListenersChanged();
        // A listener may have taken objects of the subtree off the stage (or back on)
        // already; each hears only what is true of it, and leaving only after joining.
        if (object->stage() != target || object->_announcedOnStage == added) continue;
        // Observers first: whatever the event's listeners then do is heard after it.
        object->_announcedOnStage = added;
        target->notifyObservers(*object, added);
        Event event(added ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
        object->dispatchEvent(event);
    }
}

}  // namespace platform::display
