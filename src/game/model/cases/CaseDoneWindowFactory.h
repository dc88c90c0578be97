#pragma once

#include <memory>

namespace game {

class IWindow;

// Makes the window that closes a completed case. The window is a view: the view's own
// factory is mapped for the model. It holds nothing of the context.
class CaseDoneWindowFactory {
public:
    virtual ~CaseDoneWindowFactory() = default;
    virtual std::shared_ptr<IWindow> createCaseDoneWindow() const = 0;
};

}  // namespace game
