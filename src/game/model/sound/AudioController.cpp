#include "game/model/sound/AudioController.h"

#include "game/model/screens/CurrentScreen.h"
#include "game/model/sound/AudioPlayer.h"

namespace game {

void AudioController::inject(platform::mvc::Injector& in) {
    in.fill(_audioPlayer, _currentScreen);
    _screenChanged = _currentScreen->showScreen().add([this](const ScreenQueue::Item& item) {
        if (!item) return;
        if (&item->type() == &LocationType::PRELOAD) {
            if (!_audioPlayer->isMusicPlaying(MAIN_THEME)) _audioPlayer->startPlayMusic(MAIN_THEME);
            return;
        }
        if (&item->type() != &LocationType::MAP && &item->type() != &LocationType::FRIEND_MAP) return;
        if (_audioPlayer->isMusicPlaying(MAP_THEME)) return;
        _audioPlayer->clearChenal();
        _audioPlayer->startPlayMusic(MAP_THEME);
    });
}

}  // namespace game
