#pragma once

#include <memory>

#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class AudioPlayer;
class CurrentScreen;

// The game's music by location: when the preload screen becomes the current screen the
// main theme starts, unless it is playing already; when the map (the player's or a
// friend's) does, everything playing stops and the map's theme starts, unless it is the
// one playing.
class AudioController {
public:
    static constexpr const char* MAIN_THEME = "app:/common/sounds/music_theme/MainTheme.mp3";
    static constexpr const char* MAP_THEME = "app:/common/sounds/music_theme/MapTheme.mp3";

    void inject(platform::mvc::Injector& in);

private:
    std::shared_ptr<AudioPlayer> _audioPlayer;
    std::shared_ptr<CurrentScreen> _currentScreen;
    platform::mvc::ScopedConnection _screenChanged;
};

}  // namespace game
