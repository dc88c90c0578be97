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
    static constexpr const char* SOURCE = "app:/common/x1/window_check_connect.zip";

    explicit CheckConnectWindowView(std::function<void()> action = {});

    const std::string& titleText() const { return _title; }
    void setTitleText(std::string text);
    const std::string& messageText() const { return _message; }
    void setMessageText(std::string text);
    const std::string& btnText() const { return _btnText; }
    void setBtnText(std::string text);
    bool canClose() const { return _canClose; }
    void setCanClose(bool value);

    // The button or the close button was pressed: closes the window, then runs the action.
    void pressButton();

    void setControlClip(std::shared_ptr<UIClip> clip) override;

private:
    void fill();

    std::function<void()> _action;
    std::string _title;
    std::string _message;
    std::string _btnText = "OK";
    bool _canClose = true;
};

}  // namespace game
