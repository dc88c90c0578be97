#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/asset/uiElements/UIControlView.h"
#include "game/model/windows/IWindow.h"
#include "game/utils/trigger/Trigger.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class Tween;
}

namespace game {

// The base of every window: the clip of the library item "window" of its own UI pack
// (one clip per window, never shared), placed by its "window_bounds", slid in from above
// and out again, and focused only while it is the top window. Windows open and close
// through the windows list; the window's mediator (a BaseWindowMediator) loads the pack,
// plays the sounds and blurs the window while it is covered.
class BaseWindowView : public UIControlView, public IWindow {
public:
    static constexpr const char* LIBRARY_ITEM = "window";
    static constexpr const char* BOUNDS = "window_bounds";
    static constexpr float HIDDEN_Y = -1000;
    static constexpr double SLIDE_IN_SECONDS = 0.8;
    static constexpr double SLIDE_OUT_SECONDS = 0.5;
    // The scale of a window's clip on a wide device.
    static constexpr float WIDE_SCALE = 0.8f;

    using ReadySignal = platform::mvc::Signal<BaseWindowView*>;
    // A window's own request to be closed, with what to run once it has left the list.
    using CloseSignal = platform::mvc::Signal<std::function<void()>>;

    // The pack's file name after its last "/", less its first ".zip":
    // "app:/common/x1/window_chest.zip" gives "window_chest".
    static std::string windowNameOf(const std::string& source);

    // IWindow
    platform::display::DisplayObject& displayObject() override { return *this; }
    const DisplayObjectAlign& displayAlign() const override;
    platform::display::Rect displayBounds() const override { return _bounds; }
    BoundsChangedSignal& displayBoundsChanged() override { return _boundsChanged; }
    const IWindowDisplayParams& displayParams() const override { return *_displayParams; }
    void setWindowFocusState(bool focused) override { _focusState->setTriggerValue(focused); }
    bool windowFocused() const override { return _focusState->triggerValue(); }
    // Slides the window out (with `animate`), then runs the callback.
    void closeWindow(std::function<void()> callback) override;
    std::string windowName() const override { return _windowName; }

    // Keeps the clip as a child, takes the bounds from its "window_bounds" (× 0.8 with the
    // clip on a wide device) and tells the windows list to place the window again. A
    // window added to the list again (the time-over window of a room play) is hidden and
    // touchable again, and its last clip goes.
    void setControlClip(std::shared_ptr<UIClip> clip) override;
    // Shows the window, sliding it in from above with `animate`.
    virtual void showWindow();
    // Drops the clip and the bounds, then disposes the container.
    void dispose() override;
    // A hook for subclasses, run by the mediator as it ends.
    virtual void destroy() {}

    bool isWindowReady() const { return _windowReady; }
    void setWindowReady(bool value) { _windowReady = value; }
    ReadySignal& windowReadySignal() { return _readySignal; }
    const std::shared_ptr<Trigger>& focusState() const { return _focusState; }
    // What gets the blur and loses the touches: the view itself.
    platform::display::DisplayObject& windowRoot() { return *this; }
    const std::optional<std::string>& soundUrl() const { return _soundUrl; }
    // The clip's scale: 1, or 0.8 on a wide device.
    float clipScale() const;
    // Set by the mediator once the window is closing: no touch reaches it any more.
    bool closing() const { return _closing; }
    void setClosing() { _closing = true; }

    CloseSignal& closeRequested() { return _closeRequested; }

    std::function<void()> _onAnimFinishCallback;
    std::function<void()> _onCloseAnimFinishCallback;

protected:
    BaseWindowView(const std::string& source, std::shared_ptr<const IWindowDisplayParams> displayParams,
                   bool loadInBackground = true, std::optional<std::string> soundUrl = std::nullopt);

    // Whether the window slides in and out; without, it shows and hides at once.
    virtual bool animate() const { return true; }
    // Windows designed for the full width keep scale 1 on wide devices.
    virtual bool keepsScaleOnWideScreen() const { return false; }
    // A direct child of the clip by name, as T; null before the clip comes or without it.
    template <class T>
    T* clipChild(const std::string& name) const {
        return rootClip() ? dynamic_cast<T*>(clipChildByName(name)) : nullptr;
    }
    // Asks the mediator to close the window, then to run `then`.
    void requestClose(std::function<void()> then) { _closeRequested.dispatch(std::move(then)); }

private:
    platform::display::DisplayObject* clipChildByName(const std::string& name) const;
    void slide(float toY, double seconds, const char* transition, std::function<void()> done);

    std::shared_ptr<const IWindowDisplayParams> _displayParams;
    std::optional<std::string> _soundUrl;
    platform::display::Rect _bounds;
    bool _windowReady = false;
    bool _closing = false;
    std::shared_ptr<Trigger> _focusState = std::make_shared<Trigger>();
    std::shared_ptr<platform::display::Tween> _tween;
    BoundsChangedSignal _boundsChanged;
    ReadySignal _readySignal;
    CloseSignal _closeRequested;
};

}  // namespace game
