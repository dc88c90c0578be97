#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/keyframeData/keyframeClip/UIItems/KeyframeUIItem.h"
#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/utils/IViewAddedRemoved.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
class TouchEvent;
}  // namespace platform::display

namespace game {
class CompositionSprite;
class KeyframeElement;
}  // namespace game

namespace game::keyframeData {

class UITextField;

// A button of the older UI-item layer over a child container of a keyframe movie: state
// clips "_out", "_over", "_down", "_disable" and the checked ones (each falling back on
// a plainer one), shown one at a time, and a caption "_label". The container is wrapped
// in place; touches count between viewAdded and viewRemoved. A touch ending on the
// container clicks, a disabled button too. With the element's "button_trigger" set, a
// click first inverts the checked flag.
class UIButton : public KeyframeUIItem, public INotifyPropertyChanged, public IViewAddedRemoved {
public:
    using ClickSignal = platform::mvc::Signal<UIButton*>;

    static constexpr int STATE_OUT = 0;
    static constexpr int STATE_OVER = 1;
    static constexpr int STATE_DOWN = 2;
    static constexpr int STATE_DISABLE = 3;
    static constexpr int STATE_OUT_CHECKED = 4;
    static constexpr int STATE_OVER_CHECKED = 5;
    static constexpr int STATE_DOWN_CHECKED = 6;

    // The container must have a parent.
    UIButton(std::shared_ptr<platform::display::DisplayObjectContainer> container,
             const std::shared_ptr<KeyframeElement>& element);
    ~UIButton() override;

    void declareUIMembers(UIMemberTable& table) const override;
    const KeyframeClipItemType& uiType() const override;

    ClickSignal& onClick() { return _onClick; }
    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

    bool disableState() const { return _disableState; }
    void setDisableState(bool value);
    bool checkedState() const { return _checkedState; }
    void setCheckedState(bool value);
    bool triggerMode() const { return _triggerMode; }
    int state() const { return _state; }

    // "" and ignored without a "_label" field.
    std::string label() const;
    void setLabel(const std::string& value);

    const std::shared_ptr<platform::display::DisplayObjectContainer>& container() const { return _container; }
    const std::shared_ptr<CompositionSprite>& wrapper() const { return _wrapper; }
    std::string uiName() const;
    std::string name() const override { return uiName(); }
    platform::display::DisplayObject* displayObject() const override;

    void viewAdded() override;
    void viewRemoved() override;
    virtual void touchHandler(platform::display::TouchEvent& event);

    // Disposes the wrapper, the label and the state clips; ends every listener.
    void destroy() override;

protected:
    void setState(int value);
    // Inverts the checked flag in trigger mode, then sends onClick.
    void dispatchClick();
    // Whether a global point, less the container's pivot, lies on the container.
    bool hits(platform::display::Point global) const;

private:
    void registerState(int state, const std::vector<std::string>& names);

    std::shared_ptr<platform::display::DisplayObjectContainer> _container;
    std::shared_ptr<CompositionSprite> _wrapper;
    std::shared_ptr<UITextField> _label;
    int _state = -1;
    bool _disableState = false;
    bool _checkedState = false;
    bool _triggerMode = false;
    std::map<int, platform::display::DisplayObject*> _stateClips;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> _stateList;
    ClickSignal _onClick;
    PropertyChangedSignal _propertyChanged;
    platform::display::ScopedEventListener _added;
    platform::display::ScopedEventListener _removed;
    platform::display::ScopedEventListener _touches;
};

}  // namespace game::keyframeData
