#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/model/windows/IWindow.h"

namespace game {

// Makes the window that covers the screen while a store purchase waits for the server's
// confirmation. The window is a view: the view's own factory is mapped for the model,
// which knows the window on the windows list by its name.
class WaitingWindowFactory {
public:
    using Make = std::function<std::shared_ptr<IWindow>()>;

    WaitingWindowFactory(std::string windowName, Make make)
        : _windowName(std::move(windowName)), _make(std::move(make)) {}

    std::shared_ptr<IWindow> createWindow() const { return _make(); }
    const std::string& windowName() const { return _windowName; }

private:
    std::string _windowName;
    Make _make;
};

}  // namespace game
