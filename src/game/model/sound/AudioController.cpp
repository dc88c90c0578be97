#include "game/model/sound/AudioController.h"

#include "game/model/screens/CurrentScreen.h"
#include "game/model/sound/AudioPlayer.h"

namespace game {

void AudioController::inject(platform::mvc::Injector& in) {
    in.fill(_audioPlayer, _currentScreen);
    _screenChanged = _currentScreen->showScreen().add([this](const ScreenQueue::Item& item) {
        if (!item || &item->type() != &LocationType::PRELOAD) return;
        if (!_audioPlayer->isMusicPlaying(MAIN_THEME)) _audioPlayer->startPlayMusic(MAIN_THEME);
    });
}

}  // namespace game
