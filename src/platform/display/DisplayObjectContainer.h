#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/ChildDrawList.h"
#include "platform/display/DisplayObject.h"

namespace platform::display {

// A display object that owns an ordered list of children; later children are drawn on
// top of earlier ones and are hit first.
//
// Adding a child dispatches "added" on it (bubbling to every ancestor) and, when the
// container is on a stage, "addedToStage" on every object of the child's subtree;
// removing dispatches "removed" and "removedFromStage" the same way, before the child
// leaves.
class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    // Adds on top; a child of this container already is moved to the top. The child
    // may not be this container or one of its ancestors.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, numChildren());
        return child;
    }
    // Adds at `index` (0 .. numChildren). A child of this container already is moved.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Returns the removed child (null when `child` is not a child of this container).
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child, bool dispose = false);
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child,
                                               bool dispose = false) {
        return removeChild(child.get(), dispose);
    }
    std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    // Children from `beginIndex` to `endIndex` (both included; -1: the last one).
    void removeChildren(int beginIndex = 0, int endIndex = -1, bool dispose = false);

    int numChildren() const { return static_cast<int>(_children.size()); }
    // The child at `index`; a negative index counts from the end. Out of range: null.
    const std::shared_ptr<DisplayObject>& getChildAt(int index) const;
    // The first direct child of that name, or null.
    DisplayObject* getChildByName(std::string_view name) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* first, DisplayObject* second);
    // Whether `object` is this container or lies anywhere below it.
    bool contains(const DisplayObject* object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    // A touch group takes every touch on its children as a touch on itself.
    bool touchGroup() const { return _touchGroup; }
    void setTouchGroup(bool value) { _touchGroup = value; }

    Rect getBounds(const DisplayObject* targetSpace) override;
    DisplayObject* hitTest(Point local) override;
    void render(RenderContext& context) override;
    // Disposes the children too.
    void dispose() override;
    DisplayObjectContainer* asContainer() override { return this; }

    // Every object of this subtree, this container first, depth first.
    void collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& out);

private:
    friend class DisplayObject;
    friend class ChildDrawList;

    void dispatchStageEvent(DisplayObject& child, bool added);
    void childDrawStateChanged() { _drawList.invalidate(); }

    std::vector<std::shared_ptr<DisplayObject>> _children;
    ChildDrawList _drawList;
    bool _touchGroup = false;
};

}  // namespace platform::display
