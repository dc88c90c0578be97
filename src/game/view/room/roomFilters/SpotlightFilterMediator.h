#pragma once

#include <memory>

#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/Tween.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::core {
class Random;
}
namespace platform::display {
class Event;
class Touch;
}  // namespace platform::display

namespace game {

class ApplicationView;
class NtfAnimatePowerUp;
class NtfFlashLightPowerUpActivated;
class NtfScrollToInRoom;
class RoomView;
class ScreenSize;
class SpotlightFilterView;

// Steers the night light over the room: the finger drags the disc by its own motion, the
// light scrolls the room when it comes within two radii of the view port's edge, zoom
// scales the disc from its first radius, the flashlight fades the darkness away for a
// while, and the laser glides the light to its item. Every timer and tween it starts
// stops when it ends.
class SpotlightFilterMediator {
public:
    static constexpr double TOUCH_SCROLL_MS = 10;
    static constexpr double GLIDE_SCROLL_MS = 5;
    static constexpr float SCROLL_STEP = 20;
    static constexpr double FLASH_FADE_SECONDS = 0.4;
    static constexpr float FLASH_END_ALPHA = 0.95f;

    virtual ~SpotlightFilterMediator();

    virtual void inject(platform::mvc::Injector& in);
    virtual void initialize();
    virtual void destroy();

    // Whether an auto-scroll timer runs.
    bool autoScrolling() const { return _autoScroll != 0; }

protected:
    // The filter view of a derived mediator's own kind.
    void injectCommon(platform::mvc::Injector& in, std::shared_ptr<SpotlightFilterView> view);
    // After every move of the light by a finger, at its stage position.
    virtual void lightMoved(platform::display::Point) {}

private:
    void onTouch(platform::display::Event& event);
    void onZoom(double zoom);
    void onFlash(double milliseconds);
    void endFlash();
    void glideTo(platform::display::Point roomPoint);
    void startAutoScroll(double periodMs);
    void stopAutoScroll();
    void autoScrollTick();
    bool onRoomScreen() const;

    std::shared_ptr<SpotlightFilterView> _filter;
    std::shared_ptr<ApplicationView> _applicationView;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<NtfFlashLightPowerUpActivated> _ntfFlash;
    std::shared_ptr<NtfScrollToInRoom> _ntfScrollTo;
    std::shared_ptr<NtfAnimatePowerUp> _ntfAnimatePowerUp;
    std::shared_ptr<RoomView> _room;
    platform::mvc::ScopedConnection _zoomChanged;
    platform::mvc::ScopedConnection _flashActivated;
    platform::mvc::ScopedConnection _scrollTo;
    platform::display::ScopedEventListener _touches;
    platform::display::ScopedEventListener _frames;
    platform::runtime::EventLoop::Handle _autoScroll = 0;
    platform::runtime::EventLoop::Handle _flashEnd = 0;
    std::shared_ptr<platform::display::Tween> _flashFade;
    platform::core::Liveness _life;
};

// The night filter's mediator is for the night filter alone: the ultraviolet filter,
// a spotlight too, has a mediator of its own that does the same and more.
class IsPlainSpotlight {
public:
    void inject(platform::mvc::Injector& in);
    bool approve() const;

private:
    std::shared_ptr<SpotlightFilterView> _view;
};

}  // namespace game
