#pragma once

#include <memory>
#include <vector>

#include "platform/controls/TextInputHost.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Stage.h"
#include "platform/runtime/InputEvent.h"

namespace platform::controls {

class TextInput;

// The input that controls need beyond touches, fed with the same input events as the
// display list: a wheel turn becomes a bubbling MouseWheelEvent on the object under
// the pointer, and typed text and the editing keys go to the focused text input. One
// text input at a time has the focus; it keeps the window's text entry on, and a
// touch that begins anywhere else takes it away. The stage must outlive this object.
class ControlsInput {
public:
    explicit ControlsInput(display::Stage& stage, std::shared_ptr<TextInputHost> host = nullptr);
    ~ControlsInput();
    ControlsInput(const ControlsInput&) = delete;
    ControlsInput& operator=(const ControlsInput&) = delete;

    void handleInput(const runtime::InputEvent& event);

    TextInput* focus() const { return _focus; }
    // Null takes the focus away. A text input leaving the stage loses it.
    void setFocus(TextInput* input);

private:
    friend class TextInput;
    // A text input made with this object; when this object goes first, the inputs still
    // alive are told, so none of them reaches it afterwards.
    void adopt(TextInput* input);
    void release(TextInput* input);
    // Called by a text input that loses its focus (it leaves the stage, or is disabled).
    void forget(TextInput* input);

    display::Stage& _stage;
    std::shared_ptr<TextInputHost> _host;
    TextInput* _focus = nullptr;
    std::vector<TextInput*> _inputs;
    display::ScopedEventListener _touchListener;
};

}  // namespace platform::controls
