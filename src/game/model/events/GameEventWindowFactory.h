#pragma once

#include <memory>
#include <string>

namespace game {

class GameEvent;
class IWindow;

// Makes the event window of an event on one of its tabs. The window is a view: the view's
// own factory is mapped for the model. It must hold nothing of the context, since every
// event keeps it for its whole run.
class GameEventWindowFactory {
public:
    virtual ~GameEventWindowFactory() = default;
    virtual std::shared_ptr<IWindow> createEventWindow(const std::shared_ptr<GameEvent>& event,
                                                       const std::string& tab) const = 0;
};

}  // namespace game
