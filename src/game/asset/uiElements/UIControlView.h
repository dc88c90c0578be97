#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/IUIControlView.h"
#include "platform/core/Liveness.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace game {

// The standard control view: a container that shows its pack's clip as its child and
// tells its owner, through `contentReady`, when that clip is on the stage, so that sizes
// and positions can be read. Views are often handed their clip before they are added to
// a screen, so the view looks every READY_CHECK_MS (on the loop its mediator injects)
// until the clip is on the stage; it signals once per clip it is given, and never once it
// is disposed.
//
// A shared clip (the shared-clip flag, on by default) belongs to the pack's library,
// which disposes it; the view only lets go of it. A clip of its own the view disposes.
class UIControlView : public platform::display::Sprite, public IUIControlView {
public:
    static constexpr double READY_CHECK_MS = 100;
    using ContentReadySignal =
        platform::mvc::Signal<const std::shared_ptr<platform::display::DisplayObjectContainer>&>;

    explicit UIControlView(const std::string& packPath, std::string libraryItemName = "control",
                           bool loadInBackground = false, bool oneForAll = true);
    ~UIControlView() override;

    // The pack's file name after its last "/", less its first ".zip", then "_" and the
    // item name: "app:/common/x1/control_room_ui.zip" and "control_power_up" give
    // "control_room_ui_control_power_up".
    static std::string windowNameFor(const std::string& packPath, const std::string& libraryItemName);

    // The loop the readiness check runs on.
    void inject(platform::mvc::Injector& in) override;

    const ResourceParam& resourceParam() const override { return _resourceParam; }
    std::string libraryItemName() const override { return _libraryItemName; }
    std::string windowName() const override { return _windowName; }
    bool loadInBackground() const { return _loadInBackground; }
    const std::shared_ptr<UIClip>& rootClip() const { return _rootClip; }
    // With the root clip's parent: the view, unless a subclass moved the clip.
    ContentReadySignal& contentReady() { return _contentReady; }

    // Shows the clip and starts the readiness check; subclasses that pick controls out of
    // the clip call this to keep it shown and `contentReady` working.
    void setControlClip(std::shared_ptr<UIClip> clip) override;

    // Ends the readiness check and lets go of the root clip (disposing one of its own),
    // then disposes the container.
    void dispose() override;

protected:
    std::string _windowName;

private:
    void checkReady();
    void stopChecking();

    ResourceParam _resourceParam;
    std::string _libraryItemName;
    bool _loadInBackground;
    std::shared_ptr<UIClip> _rootClip;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    platform::runtime::EventLoop::Handle _readyCheck = 0;
    bool _disposed = false;
    ContentReadySignal _contentReady;
    platform::core::Liveness _liveness;
};

}  // namespace game
