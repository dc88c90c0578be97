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
}
namespace platform::runtime {
class EventLoop;
}

namespace game {

class AudioPlayer;
class CoffeeView;
class DecorController;
class IWindow;
class NtfDecorSkinReady;
class NtfGenerateDropItem;
class NtfWindowRemoved;
class TutorialController;
class UserHealth;

// The coffee table's cup: it fills over the current comfort level's "coffeeTimer" from its
// last use (the local store's "coffee" "start_time"; a table never used is full) up to the
// level's "coffeeEnergy". A tap on the table grants what is on offer, inside the case
// "coffee_table_used", and empties the cup; nothing on offer changes nothing. The table
// is drawn when it comes and after each use, not while the player watches. It serves the
// apartment tutorial's coffee step.
class CoffeeMediator : public UIControlMediator {
public:
    static constexpr const char* STORE_KEY = "coffee";
    static constexpr const char* START_TIME = "start_time";
    static constexpr const char* TUTOR = "player_room_tutor";
    static constexpr int TUTOR_STEP = 9;
    static constexpr int STAGES = 6;
    static constexpr double PICKUP_LIFE_MS = 1500;
    static constexpr float TUTOR_REACH = 50;
    static constexpr const char* SOUND = "app:/common/sounds/sounds/Click.mp3";

    struct Cup {
        int32_t energy = 0;
        // 0 (empty) to 6 (full).
        int stage = 0;
    };
    // The cup `elapsedMs` after the last use. A last use in the future (a clock set back)
    // counts as just now: nothing is ever negative.
    static Cup cupAfter(double elapsedMs, int32_t fullEnergy, double fillMs);
    // How many pickups show a gain: one for each 10, and one more.
    static uint32_t pickupsFor(int32_t energy) { return static_cast<uint32_t>(energy / 10 + 1); }

    CoffeeMediator();
    ~CoffeeMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;

    // The cup now.
    Cup cup() const;
    // Grants what is on offer; false when nothing is.
    bool use();

protected:
    void completed() override;

private:
    double startTime() const;
    void draw();
    void onTouch(platform::display::TouchEvent& event);
    void checkTutorial(bool last);
    void onPointerRequest(const platform::core::Value& ids);
    void onGlobalPoint(const platform::display::Point& point);
    std::shared_ptr<TutorialController> tutorials() const;
    std::string tutorTargetId() const;

    std::shared_ptr<CoffeeView> _view;
    std::shared_ptr<DecorController> _decor;
    std::shared_ptr<UserHealth> _health;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<NtfDecorSkinReady> _ntfSkinReady;
    std::shared_ptr<NtfGenerateDropItem> _ntfDrop;
    std::shared_ptr<NtfWindowRemoved> _ntfWindowRemoved;
    std::shared_ptr<platform::mvc::Injector> _injector;

    platform::display::ScopedEventListener _touch;
    platform::mvc::ScopedConnection _windowRemoved;
    platform::mvc::ScopedConnection _pointerRequest;
    platform::mvc::ScopedConnection _globalPoint;
    platform::core::Liveness _life;
};

}  // namespace game
