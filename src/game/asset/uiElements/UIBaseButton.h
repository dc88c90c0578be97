#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/xmlui/UIItemSprite.h"
#include "platform/display/Geometry.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

// What every pack button shares: state clips found by name in a container and shown one
// at a time, the disabled flag, the click and the "bounds" rectangle. The concrete
// button owns the click signal, typed to its own class.
class UIBaseButton : public UIItemSprite {
public:
    bool disableState() const { return _disableState; }
    // A change shows the rest state, which the concrete button maps further.
    void setDisableState(bool value);
    // The rectangle of the child marker "bounds" (empty without one).
    platform::display::Rect buttonBounds() const;
    int currentState() const { return _currentState; }
    // The clip shown for a state, or null.
    platform::display::DisplayObject* stateClip(int state) const;

    // Removes the touch and click listeners, then destroys the record and disposes.
    void destroy() override;

protected:
    void setStateClipContainer(platform::display::DisplayObjectContainer* container) {
        _stateClipContainer = container;
    }
    // Maps the state to the first child of the container bearing one of the names.
    void registerStateClip(int state, const std::vector<std::string>& names);
    virtual void setState(int state);
    // Shows the clip of the current state and hides the other state clips.
    void setActiveStateClip();
    // Sends the click unless the button is disabled.
    void dispatchClickEvent();
    // Takes the state clips out of their container, disposes them and forgets the container.
    void removeStates();
    // Stretches the state clips over the "bounds" rectangle.
    void set9Scale();

    virtual void emitClick() = 0;
    virtual void removeClickListeners() = 0;

    const std::vector<std::shared_ptr<platform::display::DisplayObject>>& stateList() const {
        return _stateList;
    }

private:
    platform::display::DisplayObjectContainer* _stateClipContainer = nullptr;
    int _currentState = -1;
    bool _disableState = false;
    std::map<int, platform::display::DisplayObject*> _stateMap;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> _stateList;
};

}  // namespace game
