#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Tween.h"
#include "platform/mvc/Signal.h"

namespace game {

// A hint bubble: a dark panel with an optional title and a message where the player
// touched. At most one is open: a new bubble closes every open one. A bubble with a title
// closes at the next touch that ends anywhere on the stage or fades after 10 s; one
// without closes by its own timer, by the next bubble or by its owner. Its mediator lays
// it out once the pack is in.
class HinterView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_hinter.zip";
    static constexpr const char* ITEM = "hint_dark";
    static constexpr double FADE_DELAY_MS = 10000;
    static constexpr double FADE_SECONDS = 1;

    // `x`, `y`: the touch in stage coordinates; `timerMs`: the fade's delay, 0 for none. The
    // delay counts from when the bubble gets its loop (at once, as it joins the stage).
    HinterView(std::string title = "", std::string message = "", float x = 0, float y = 0,
               double timerMs = 0);
    ~HinterView() override;

    // Dispatched by every new bubble; the open ones close on it. One for the whole class,
    // which the run scope makes afresh at each start and drops at its end.
    static platform::mvc::Signal<>& newHinterSignal();
    // Forgets the signal and the listeners of an earlier start.
    static void resetClassState();

    void inject(platform::mvc::Injector& in) override;

    const std::string& titleText() const { return _titleText; }
    const std::string& messageText() const { return _messageText; }
    float positionX() const { return _positionX; }
    float positionY() const { return _positionY; }
    // The clip's "bg"; none before the clip.
    platform::display::DisplayObject* background() const;

    // The 10-second fade and the close at the next touch end on the stage.
    void addRemoveHandlers();
    // Stops the fade and the handlers and takes the bubble off its parent; not disposed.
    void close();
    bool closed() const { return _closed; }

    void dispose() override;

private:
    void startFade();
    void cancelTimers();

    std::string _titleText;
    std::string _messageText;
    float _positionX;
    float _positionY;
    double _timerMs;
    bool _closed = false;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    // The opener's timer and the 10-second one of a titled bubble.
    platform::runtime::EventLoop::Handle _timer = 0;
    platform::runtime::EventLoop::Handle _fadeDelay = 0;
    std::shared_ptr<platform::display::Tween> _fade;
    platform::display::ScopedEventListener _stageTouch;
    platform::mvc::ScopedConnection _newHinter;
    platform::core::Liveness _life;
};

}  // namespace game
