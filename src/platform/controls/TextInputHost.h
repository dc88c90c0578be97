#pragma once

#include "platform/display/Geometry.h"

namespace platform::controls {

// What a text input needs of the window while it is being edited: the window's text
// entry switched on (with the area being edited, where an input method shows its
// candidates) and off again. Headless runs have no window: typed text comes from a
// script and the null host does nothing.
class TextInputHost {
public:
    virtual ~TextInputHost() = default;
    virtual void startTextInput(const display::Rect& /*stageArea*/) {}
    virtual void stopTextInput() {}
};

// SDL's text entry: typed text then arrives as text events from the window.
class SdlTextInputHost : public TextInputHost {
public:
    void startTextInput(const display::Rect& stageArea) override;
    void stopTextInput() override;
};

}  // namespace platform::controls
