#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/model/windows/AlignedDisplayObject.h"
#include "game/model/windows/IWindowDisplayParams.h"

namespace game {

// A modal window. Windows open only through the windows list.
class IWindow : public AlignedDisplayObject {
public:
    virtual const IWindowDisplayParams& displayParams() const = 0;
    // The top open window has the focus; the ones below are blurred and take no touches.
    virtual void setWindowFocusState(bool focused) = 0;
    virtual bool windowFocused() const = 0;
    // Plays the window's way out, then runs `callback`.
    virtual void closeWindow(std::function<void()> callback) = 0;
    virtual std::string windowName() const = 0;
};

}  // namespace game
