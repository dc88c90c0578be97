#pragma once

namespace platform::display {
class DisplayObject;
}

namespace game {

// An item or view that takes part in the stage life of views: `viewAdded` when it joins
// the stage, `viewRemoved` when it leaves it. Touch handling and per-frame work run only
// in between.
class IViewAddedRemoved {
public:
    virtual ~IViewAddedRemoved() = default;
    virtual void viewAdded() = 0;
    virtual void viewRemoved() = 0;

    // Calls the hooks of `view` as `object` (the view's own display object) joins and
    // leaves a stage; the listeners go with the object's own.
    static void follow(platform::display::DisplayObject& object, IViewAddedRemoved& view);
};

}  // namespace game
