#pragma once

#include <memory>

#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::mvc {
class Injector;
}

namespace game {

class AudioPlayer;
class MinigameHexView;
class NtfMiniGameComplited;
class NtfMiniGameReady;

// Lets the player drag one tile. The tile goes inside its view and takes no touches until
// the game is ready (after the shuffle) and none after the completion is reported. A
// touch that begins on the tile picks it up; moving drags it (the tiles trade places as
// it passes), and the end of the touch sends it to the place it holds. The game sends
// NtfHexagonPositionChanged for a tile when each of these moves ends.
class MinigameHexMediator {
public:
    static constexpr const char* SELECT_SOUND = "app:/common/sounds/sounds/FishesSelect.mp3";
    static constexpr const char* FOLD_SOUND = "app:/common/sounds/sounds/FishesFold.mp3";

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    std::shared_ptr<MinigameHexView> _view;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<NtfMiniGameReady> _ntfReady;
    std::shared_ptr<NtfMiniGameComplited> _ntfComplited;
    platform::display::ScopedEventListener _touch;
    platform::mvc::ScopedConnection _ready;
    platform::mvc::ScopedConnection _complited;
};

}  // namespace game
