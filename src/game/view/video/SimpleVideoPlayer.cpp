#include "game/view/video/SimpleVideoPlayer.h"

#include <utility>

#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/view/FaderEffector.h"
#include "platform/core/Log.h"

namespace game {

SimpleVideoPlayer::SimpleVideoPlayer(std::string name) : _name(std::move(name)) {}

void SimpleVideoPlayer::inject(platform::mvc::Injector& in) {
    in.fill(_audioPlayer);
}

std::string SimpleVideoPlayer::file() const {
    const bool russian =
        _name == INTRO && LocalizationController::currentLanguage() == LocalizationController::LANGUAGE_RU;
    return std::string(PATH_EXTERNAL) + _name + "_" + (russian ? "ru" : "en") + ".mp4";
}

void SimpleVideoPlayer::register_() {
    // The closing video of a case plays over the newspaper's music.
    if (_name != AFTER_CASE) _audioPlayer->clearChenal();
    platform::core::Log::warning("SimpleVideoPlayer: " + file() +
                                 " cannot be played: this build has no video decoder");
    remove();
}

void SimpleVideoPlayer::remove() {
    if (_ended) return;
    _ended = true;
    FaderEffector::fadeIn([done = std::move(completeCallback)] {
        if (done) done();
    });
}

}  // namespace game
