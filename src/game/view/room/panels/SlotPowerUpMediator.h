#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class TouchEvent;
class Tween;
}  // namespace platform::display
namespace platform::runtime {
class EventLoop;
}

namespace game {

class AnimatedWindowView;
class AudioPlayer;
class ILaserMarkerLayer;
class ItemsController;
class NtfAnimatePowerUp;
class NtfBuyTransactionTestClass;
class NtfOverTimePowerUPActivated;
class OpenedRoom;
class SlotPowerUpView;
class WindowsList;

// A power-up slot: a tap uses one power-up of the slot's kind when the player owns one
// (then the slot cools down behind its animated overlay), and opens the buy window when
// not. In a room whose mode or anomaly the record excludes the slot is dimmed and takes
// neither taps nor pulse requests. On request it pulses (grows and wobbles) until told to
// stop; it is also a tutorial target.
//
// A second laser waits while a laser marker stands on the room screen. A tap spends
// nothing while no power-up registry is mapped, nor, on the room screen, a laser or bomb
// while the room has no searched item.
class SlotPowerUpMediator : public UIControlMediator {
public:
    static constexpr const char* CLICK_SOUND = "app:/common/sounds/sounds/Click.mp3";
    static constexpr const char* COOLDOWN_SOURCE = "app:/common/x1/powerup.zip";
    static constexpr const char* LASER = "laser";
    static constexpr const char* BOMB = "bomb";
    static constexpr float DIMMED = 0.4f;
    static constexpr float PULSE_SCALE = 1.6f;
    static constexpr double PULSE_SECONDS = 1.8;
    static constexpr double WOBBLE_DELAY = 1;
    static constexpr double WOBBLE_SECONDS = 0.2;
    static constexpr int WOBBLE_REPEATS = 4;

    SlotPowerUpMediator();
    ~SlotPowerUpMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;

    // The record excludes neither the opened room's mode nor its anomaly.
    bool available() const;
    bool coolingDown() const { return _coolingDown; }
    bool pulsing() const { return _growth != nullptr; }
    const std::shared_ptr<AnimatedWindowView>& cooldownOverlay() const { return _overlay; }

protected:
    void completed() override;

private:
    struct Transform {
        float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, pivotX = 0, pivotY = 0;
    };

    std::string targetId() const;
    // A running lesson's step waits for a tap on this slot.
    bool pointedAt() const;
    // Tells the lesson of a tap on this slot.
    void reportTap();
    void onTouch(platform::display::TouchEvent& event);
    // A use would do something: a registry is mapped, and on the room screen a laser or
    // bomb has a searched item to act on.
    bool worthUsing(const ILaserMarkerLayer* layer) const;
    // Sound and use when one is owned, else the click and the buy window; the count is
    // drawn again either way.
    void useOrBuy();
    void startCooldown();
    void onAnimate(const std::string& kind, bool on);
    void startPulse();
    void stopPulse();
    void onPointerRequest(const platform::core::Value& ids);
    void onGlobalPoint(const platform::display::Point& point);

    std::shared_ptr<SlotPowerUpView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<NtfAnimatePowerUp> _ntfAnimate;
    std::shared_ptr<NtfOverTimePowerUPActivated> _ntfOverTime;
    std::shared_ptr<NtfBuyTransactionTestClass> _ntfBought;
    platform::mvc::Injector* _injector = nullptr;

    std::shared_ptr<AnimatedWindowView> _overlay;
    bool _coolingDown = false;
    uint64_t _cooldownTimer = 0;
    std::shared_ptr<platform::display::Tween> _fadeIn;
    std::shared_ptr<platform::display::Tween> _growth;
    std::shared_ptr<platform::display::Tween> _wobble;
    Transform _default;

    platform::display::ScopedEventListener _touch;
    platform::mvc::ScopedConnection _animate;
    platform::mvc::ScopedConnection _overTime;
    platform::mvc::ScopedConnection _bought;
    platform::mvc::ScopedConnection _pointerRequest;
    platform::mvc::ScopedConnection _globalPoint;
    platform::core::Liveness _life;
};

}  // namespace game
