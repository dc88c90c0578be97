#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

// The connection-check window: a title, a message and one button. Its button and its
// close button close it and then run the action; with `canClose` false neither shows,
// so the window cannot be dismissed.
class CheckConnectWindowView : public BaseWindowView {
public:
    explicit CheckConnectWindowView(std::function<void()> action = {});

    const std::string& btnText() const { return _button->label(); }
    void setBtnText(std::string text) { _button->setLabel(std::move(text)); }
    bool canClose() const { return _canClose; }
    void setCanClose(bool value);

    WindowButton& button() { return *_button; }
    WindowButton& closeButton() { return *_closeButton; }

private:
    void onButton();

    std::function<void()> _action;
    std::shared_ptr<WindowButton> _button;
    std::shared_ptr<WindowButton> _closeButton;
    bool _canClose = true;
};

}  // namespace game
