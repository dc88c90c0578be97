#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/model/windows/IWindow.h"
#include "game/view/windows/WindowButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace game {

// The plain window frame: a panel with a title and a message, centred on the screen.
// Its buttons ask to close it (closeRequested, with what to run once it is closed); the
// window's mediator takes it off the windows list.
class BaseWindowView : public platform::display::Sprite, public IWindow {
public:
    static constexpr float WIDTH = 760;
    static constexpr float HEIGHT = 420;

    using CloseSignal = platform::mvc::Signal<std::function<void()>>;

    platform::display::DisplayObject& displayObject() override { return *this; }
    const DisplayObjectAlign& displayAlign() const override;
    platform::display::Rect displayBounds() const override { return {0, 0, WIDTH, HEIGHT}; }
    BoundsChangedSignal& displayBoundsChanged() override { return _boundsChanged; }

    const IWindowDisplayParams& displayParams() const override { return *_displayParams; }
    void setWindowFocusState(bool focused) override;
    bool windowFocused() const override { return _focused; }
    void closeWindow(std::function<void()> callback) override;
    std::string windowName() const override { return _windowName; }

    const std::string& titleText() const { return _title->text(); }
    void setTitleText(std::string text) { _title->setText(std::move(text)); }
    const std::string& messageText() const { return _message->text(); }
    void setMessageText(std::string text) { _message->setText(std::move(text)); }

    CloseSignal& closeRequested() { return _closeRequested; }

protected:
    BaseWindowView(std::string windowName, std::shared_ptr<const IWindowDisplayParams> displayParams);

    // A button along the bottom edge, at `slot` of `slots` places.
    std::shared_ptr<WindowButton> addButton(const std::string& name, const std::string& label, int slot,
                                            int slots);
    // The cross in the top right corner.
    std::shared_ptr<WindowButton> addCloseButton();
    const std::shared_ptr<platform::display::TextField>& messageField() const { return _message; }
    // Closes the window, then runs `then`.
    void requestClose(std::function<void()> then) { _closeRequested.dispatch(then); }

private:
    std::string _windowName;
    std::shared_ptr<const IWindowDisplayParams> _displayParams;
    std::shared_ptr<platform::display::TextField> _title;
    std::shared_ptr<platform::display::TextField> _message;
    bool _focused = false;
    BoundsChangedSignal _boundsChanged;
    CloseSignal _closeRequested;
};

}  // namespace game
