#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/utils/trigger/TriggerOrEmitter.h"
#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Value.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class BlurFilter;
}
namespace platform::runtime {
class EventLoop;
}

namespace game {

class AudioPlayer;
class BaseWindowView;
class TutorialController;
class WindowsList;

// The base of every window's mediator. It loads the window's pack through the control
// mediator, plays the open sound, blurs the window and takes its touches away while it is
// covered or foreground assets load, and closes it: touches off and the close sound at
// once, the slide-out, off the windows list, then a tutorial step request when a window
// is left on top and, 200 ms later, the quest panel's notice.
//
// A window whose pack fails leaves the windows list at once, without slide or sound, so
// that it does not hold the top of the stack unseen; the loader reports the failure.
class BaseWindowMediator : public UIControlMediator {
public:
    static constexpr const char* OPEN_SOUND = "app:/common/sounds/sounds/OpenWindows.mp3";
    static constexpr const char* CLOSE_SOUND = "app:/common/sounds/sounds/CloseWindow.mp3";
    static constexpr const char* CLICK_SOUND = "app:/common/sounds/sounds/Click.mp3";
    static constexpr double QUEST_PANEL_DELAY_MS = 200;
    static constexpr float BLUR = 0.5f;
    static constexpr float BLUR_RESOLUTION = 0.5f;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;
    void resourcesComplete(const Items& dictionary) override;

    // Shows the filled window.
    void showWindow();
    // Closes the window; `then` runs once it has left the windows list.
    void closeWindow(std::optional<std::string> closeSound = std::nullopt, std::function<void()> then = {});

    // Points at the first of the named tutorial targets that the window holds.
    void onTutorPoint(const platform::core::Value& itemNames, const std::string& locationId);
    // Whether a direct child of the clip is the tutorial target `name` (the window name, "#"
    // and the child's target id); if so, it is shown to the tutorial. Nested children are
    // the windows' own to look through.
    virtual bool checkTutorItem(const std::string& name);

    // The tutorial service, asked of the injector each time; none while it is not mapped.
    std::shared_ptr<TutorialController> tutorialController() const;
    // Ends the current step of the tutorial `tutorId` when the tutorial has started, has
    // not completed and its step leaves the screen free (windows call it with the base
    // tutorial when they open).
    void deactivateTutorStepForUnlockScreen(const std::string& tutorId);

    bool blurIt = true;

protected:
    // Connects onTutorPoint to the tutorial's pointer requests, until the mediator ends.
    void listenTutorPointer();
    const std::shared_ptr<BaseWindowView>& windowView() const { return _window; }
    const std::shared_ptr<AudioPlayer>& audioPlayer() const { return _audioPlayer; }
    const std::shared_ptr<WindowsList>& windowsList() const { return _windowsList; }
    const std::shared_ptr<platform::mvc::Injector>& injector() const { return _injector; }

private:
    void blurChanged();

    std::shared_ptr<platform::mvc::IView> _mediated;
    std::shared_ptr<BaseWindowView> _window;
    bool _ended = false;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<AudioPlayer> _audioPlayer;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<TriggerOrEmitter> _blurTrigger = std::make_shared<TriggerOrEmitter>();
    std::shared_ptr<platform::display::BlurFilter> _blurFilter;
    platform::mvc::ScopedConnection _blurListener;
    platform::mvc::ScopedConnection _closeRequested;
    platform::mvc::ScopedConnection _tutorPointer;
};

}  // namespace game
