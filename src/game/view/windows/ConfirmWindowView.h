#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

// The confirm window: a title, a message, a confirm, a cancel and a close button; in
// info-only mode a single OK button. Confirm closes it and runs onConfirmCallback;
// cancel and close close it and run onCancelCallback when there is one.
class ConfirmWindowView : public BaseWindowView {
public:
    ConfirmWindowView();

    bool onlyInfo() const { return _onlyInfo; }
    void setOnlyInfo(bool value);
    void setOnConfirmCallback(std::function<void()> callback) { _onConfirm = std::move(callback); }
    void setOnCancelCallback(std::function<void()> callback) { _onCancel = std::move(callback); }

    WindowButton& confirmButton() { return *_confirm; }
    WindowButton& cancelButton() { return *_cancel; }
    WindowButton& closeButton() { return *_close; }

private:
    std::shared_ptr<WindowButton> _confirm;
    std::shared_ptr<WindowButton> _cancel;
    std::shared_ptr<WindowButton> _close;
    float _confirmX = 0;
    bool _onlyInfo = false;
    std::function<void()> _onConfirm;
    std::function<void()> _onCancel;
};

}  // namespace game
