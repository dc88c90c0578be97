#pragma once

#include <memory>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"

namespace game {

class Assets;
class AudioPlayer;
class PlayerRoomDecorView;
class PlayerRoomView;
class ScreenSize;

// Loads the apartment's layout pack (alias "screen") and its background (alias
// "screen_back"), builds the room from them and its decor layer, and once the layer says
// every placed thing is ready, reports the content ready and plays the entry sound, both
// once. A layout pack that does not load leaves an empty room, said in the log, so that
// the screen does not stay behind the fader; a missing background leaves none.
class PlayerRoomMediator : public IResourceRefer, public std::enable_shared_from_this<PlayerRoomMediator> {
public:
    static constexpr const char* ENTER_SOUND = "app:/common/sounds/sounds/PlayerRoomEnter.mp3";

    PlayerRoomMediator();
    ~PlayerRoomMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

private:
    void build(const Items& dictionary);
    void roomReady();

    std::shared_ptr<PlayerRoomView> _view;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<PlayerRoomDecorView> _decorView;
    bool _registered = false;
    bool _ready = false;
    platform::core::Liveness _life;
};

}  // namespace game
