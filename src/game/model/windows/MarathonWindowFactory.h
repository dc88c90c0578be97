#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace game {

class IWindow;

// Makes the daily login chain's window, which a completed quest opens. The window is a
// view: the view's own factory is mapped for the packages below it.
class MarathonWindowFactory {
public:
    using Make = std::function<std::shared_ptr<IWindow>()>;

    explicit MarathonWindowFactory(Make make) : _make(std::move(make)) {}

    std::shared_ptr<IWindow> createMarathonWindow() const { return _make(); }

private:
    Make _make;
};

}  // namespace game
