#pragma once

#include <memory>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class ActorInjector;
class CoffeeView;
class CurrentScreen;
class DecorController;
class DecorPlacement;
class NtfDecorSkinReady;
class PlayerRoomDecorView;

// Puts the unlocked pieces and the coffee table into the decor layer and tells the screen,
// once, when every one of them is ready; later reports (of skins swapped afterwards) are
// ignored. Entering the room clears the apartment's indicator, and once the room is
// ready the apartment's tutorial runs its first step when it stands there.
class PlayerRoomDecorMediator {
public:
    static constexpr const char* TUTOR = "player_room_tutor";
    static constexpr int TUTOR_FIRST_STEP = 1;

    PlayerRoomDecorMediator();
    ~PlayerRoomDecorMediator();

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    const std::vector<std::shared_ptr<DecorPlacement>>& placements() const { return _placements; }
    int waiting() const { return _waiting; }

private:
    void onSkinReady();
    void tryTutorial();

    std::shared_ptr<PlayerRoomDecorView> _view;
    std::shared_ptr<DecorController> _decor;
    std::shared_ptr<ActorInjector> _actors;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<NtfDecorSkinReady> _ntfSkinReady;
    std::shared_ptr<platform::mvc::Injector> _injector;

    std::vector<std::shared_ptr<DecorPlacement>> _placements;
    std::shared_ptr<CoffeeView> _coffee;
    int _waiting = 0;
    bool _completed = false;
    platform::mvc::ScopedConnection _skinReady;
    platform::core::Liveness _life;
};

}  // namespace game
