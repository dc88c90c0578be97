/*
 * Runs a video from register_() to finish() on player signals, stage touches and loop timers.
 * Register_() builds the display, connects the handlers and starts playback; time updates then
 * drive the subtitles and the early end. Normal endings, errors and the second tap all meet in
 * remove(), which silences the video and starts the fade, and finish() then clears the display and
 * calls back. The `_ending` flag keeps late events from starting a second ending.
 */
#include "game/view/video/SimpleVideoPlayer.h"

#include <utility>

#include "game/asset/common/interviews/SubtitlesAsset.h"
#include "game/asset/common/interviews/SubtitlesAssetList.h"
#include "game/asset/common/interviews/SubtitlesItemAsset.h"
#include "game/asset/common/interviews/SubtitlesItemAssetList.h"
#include "game/model/MarathonController.h"
#include "game/model/NativeRoot.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/FaderEffector.h"
#include "game/view/utils/BlackBackImage.h"
#include "game/view/video/VideoControlView.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/video/VideoPlayerControl.h"

namespace game {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

SimpleVideoPlayer::SimpleVideoPlayer(std::string name) : _name(std::move(name)) {}

// Also runs for a player that was never registered or injected, so the helpers test each handle
// and pointer before using it.
SimpleVideoPlayer::~SimpleVideoPlayer() {
    dropTimersAndListeners();
    dropDisplay();
}

void SimpleVideoPlayer::inject(platform::mvc::Injector& in) {
    in.fill(_audioPlayer, _displayList, _loop);
    // These two may stay null; the code that uses them checks first.
    fillIfMapped(in, _commonAssets);
    fillIfMapped(in, _marathon);
}

// For the intro in a Russian game this gives "app-storage:/common/video/intro_ru.mp4"; in any
// other language the name ends in "_en.mp4".
std::string SimpleVideoPlayer::file() const {
    const bool russian =
        _name == INTRO && LocalizationController::currentLanguage() == LocalizationController::LANGUAGE_RU;
    return std::string(PATH_EXTERNAL) + _name + "_" + (russian ? "ru" : "en") + ".mp4";
}

// The view port of the running application; the stage, where none runs.
platform::display::Rect SimpleVideoPlayer::viewPort() const {
    if (NativeRoot::instance()) return NativeRoot::viewPort();
    const platform::display::Stage& stage = _displayList->stage();
    return {0, 0, static_cast<float>(stage.stageWidth()), static_cast<float>(stage.stageHeight())};
}

void SimpleVideoPlayer::register_() {
    const platform::display::Rect port = viewPort();
    // Needs a shared_ptr to own this object already. The reference is held until finish() or a
    // restart lets it go.
    _self = shared_from_this();
    _restart.listen(_life.guard([this] {
        // The game starts anew: nothing of this run waits for the video any more.
        dropTimersAndListeners();
        dropDisplay();
        _ending = true;
        // Last, because this may be the final reference to the player.
        _self.reset();
    }));
    // The closing video of a case plays over the newspaper's music.
    if (_name != AFTER_CASE) _audioPlayer->clearChenal();

    platform::display::Stage& stage = _displayList->stage();
    _background = BlackBackImage::getBack(port.width, port.height);
    _background->setName("video_back");
    stage.addChild(_background);

    // The handlers are connected before play() is called, so an error it reports at once still
    // reaches remove().
    _player = std::make_shared<platform::video::VideoPlayerControl>(port.width, port.height);
    _player->setName("video_player");
    _playerEvents.push_back(_player->ready().add(_life.guard([this] {
        if (_image && _player) _image->setTexture(_player->texture());
    })));
    _playerEvents.push_back(_player->clear().add(_life.guard([this] {
        if (_image) _image->setTexture(nullptr);
    })));
    _playerEvents.push_back(_player->complete().add(_life.guard([this] {
        _watched = true;
        remove();
    })));
    _playerEvents.push_back(_player->error().add(_life.guard([this](const std::string& message) {
        // Nothing can be shown: the caller goes on at once.
        platform::core::Log::warning("video: " + _name + " cannot be played: " + message);
        remove();
    })));
    _playerEvents.push_back(_player->timeChange().add(
        _life.guard([this](double current, double total) { onTimeChange(current, total); })));

    _touches = stage.addScopedEventListener<TouchEvent>(
        TouchEvent::TOUCH, _life.guard([this](TouchEvent& event) { onTouch(event); }));
    // Until this fires `_tap` is None and touches are ignored, so the tap that opened the video
    // does not count towards the skip.
    _tapTimer = _loop->setTimeout(_life.guard([this] {
        _tapTimer = 0;
        _tap = Tap::First;
    }),
                                  TAP_DELAY_MS);

    stage.addChild(_player);
    _image = std::make_shared<platform::display::Image>(nullptr);
    _image->readjustSize(port.width, port.height);
    _player->addChild(_image);

    if (_name == INTRO) {
        if (_marathon) _marathon->setShowedInThisSession(true);
        readSubtitles();
    }

    _player->setHideOthersWhileFullScreen(true);
    _player->setFullScreen(true);
    // Read from the store first: the channel's volume may not have been asked for yet.
    _audioPlayer->getVolume(AudioChenals::EFFECTS);
    _player->setSoundOutput(_audioPlayer->device(), audioChenalName(AudioChenals::EFFECTS), soundVolume());
    _displayList->juggler().add(_player);
    const std::string address = file();
    const auto path = platform::runtime::ApplicationFolders::current().resolve(address);
    _player->play(path ? path->string() : address, address);
    // An ending begun inside play() has already dropped what it found; an overlay added now would
    // come too late for remove().
    if (_ending) return;

    _overlay = std::make_shared<VideoControlView>();
    stage.addChild(_overlay);
}

double SimpleVideoPlayer::soundVolume() const {
    return _audioPlayer->mixer().options(AudioChenals::EFFECTS).volume;
}

void SimpleVideoPlayer::readSubtitles() {
    if (!_commonAssets) return;
    const auto list = _commonAssets->subtitles();
    const auto track = list ? list->getSubtitlesAsset(_name) : nullptr;
    if (!track || !track->subtitles()) return;
    // Records of another type are skipped. The order of the list is kept, and onTimeChange()
    // relies on it being sorted by start time.
    for (const auto& record : track->subtitles()->list())
        if (auto line = std::dynamic_pointer_cast<SubtitlesItemAsset>(record))
            _subtitles.push_back(std::move(line));
    _currentSubtitle = 0;
}

void SimpleVideoPlayer::onTimeChange(double current, double total) {
    if (_ending) return;
    if (_player) _player->setSoundVolume(soundVolume());
    // Only the next line is tested, and one line at most is shown per update. After a jump past
    // three start times, the next three updates show them one by one.
    if (_currentSubtitle < _subtitles.size() && current >= _subtitles[_currentSubtitle]->startTime()) {
        const auto& line = _subtitles[_currentSubtitle];
        if (_overlay)
            _overlay->setSubText(LocalizationController::instance()->getString(
                std::string("subtitles/") + _name + "/" + line->message().value_or("")));
        // The previous line's timer would otherwise clear the new text too early.
        cancel(_subtitleTimer);
        _subtitleTimer = _loop->setTimeout(_life.guard([this] {
            _subtitleTimer = 0;
            if (_overlay) _overlay->clearSubText();
        }),
                                           std::max(0.0, line->duration()) * 1000);
        ++_currentSubtitle;
    }
    // A total of 0 must not count, or the video would end on its first update. For a 30 second
    // video the ending starts at 29.5, and it counts as watched.
    if (total > 0 && current + FADE_OUT_TIME >= total) {
        _watched = true;
        remove();
    }
}

void SimpleVideoPlayer::onTouch(TouchEvent& event) {
    if (_ending || _tap == Tap::None) return;
    if (!event.getTouch(&_displayList->stage(), TouchPhase::Ended)) return;
    if (_tap == Tap::Second) {
        remove();
        return;
    }
    firstTap();
}

// Taps are ignored for 200 ms, so one quick double tap does not skip. A second tap then ends the
// video until 3000 ms after the first, when resetSkip() hides the hint and waits for a first tap
// again.
void SimpleVideoPlayer::firstTap() {
    _tap = Tap::None;
    if (_overlay) _overlay->setSkipButtonVisible(true);
    cancel(_tapTimer);
    _tapTimer = _loop->setTimeout(_life.guard([this] {
        _tapTimer = 0;
        _tap = Tap::Second;
    }),
                                  TAP_DELAY_MS);
    cancel(_resetTimer);
    _resetTimer = _loop->setTimeout(_life.guard([this] {
        _resetTimer = 0;
        resetSkip();
    }),
                                    SKIP_RESET_MS);
}

void SimpleVideoPlayer::resetSkip() {
    cancel(_tapTimer);
    if (_overlay) _overlay->setSkipButtonVisible(false);
    _tap = Tap::First;
}

// Zero means no timer is set. Each timer callback zeroes its own handle first, so a timer that has
// fired is not cancelled later.
void SimpleVideoPlayer::cancel(platform::runtime::EventLoop::Handle& timer) {
    if (timer && _loop) _loop->cancel(timer);
    timer = 0;
}

void SimpleVideoPlayer::dropTimersAndListeners() {
    cancel(_subtitleTimer);
    cancel(_tapTimer);
    cancel(_resetTimer);
    _tap = Tap::None;
    _playerEvents.clear();
    _touches.reset();
    _restart.stop();
}

// Does not touch `_watched`: callers that count as a full viewing set it beforehand. The picture
// stays up for the fade, and only finish() removes it.
void SimpleVideoPlayer::remove() {
    if (_ending) return;
    _ending = true;
    platform::core::Log::info("video: ended " + _name + " watched=" + (_watched ? "true" : "false"));
    dropTimersAndListeners();
    if (_player) _player->stopSound();
    if (_overlay) {
        _overlay->removeFromParent();
        _overlay->dispose();
        _overlay.reset();
    }
    // The picture darkens with the fade, which lies under the full-screen video.
    if (_image && _displayList) {
        const auto tween = std::make_shared<platform::display::Tween>(_image, FaderEffector::FADE_IN_TIME,
                                                                      platform::display::Transitions::LINEAR);
        tween->fadeTo(0);
        _displayList->juggler().add(tween);
    }
    FaderEffector::fadeIn(_life.guard([this] { finish(); }));
}

void SimpleVideoPlayer::finish() {
    dropDisplay();
    // Holds the player until this method returns, even if the callback drops the last outside
    // reference.
    const auto keep = std::move(_self);
    if (completeCallback) {
        // Moved out before the call, so it runs once and the callback may set a new one.
        const auto done = std::move(completeCallback);
        completeCallback = nullptr;
        done();
    }
}

// Each part is tested and then reset, so repeated calls are harmless. On the normal path remove()
// has already dropped the overlay; the branch below serves a restart or the destructor.
void SimpleVideoPlayer::dropDisplay() {
    if (_background) {
        _background->removeFromParent();
        _background.reset();
    }
    if (_player) {
        _player->setFullScreen(false);
        if (_displayList) _displayList->juggler().remove(_player.get());
        if (_image) {
            // The fade from remove() targets this image, so its tween leaves the juggler before
            // the image is let go.
            if (_displayList) _displayList->juggler().removeTweens(_image);
            _image->removeFromParent();
            _image.reset();
        }
        _player->stop();
        _player->removeFromParent();
        _player.reset();
    }
    if (_overlay) {
        _overlay->removeFromParent();
        _overlay->dispose();
        _overlay.reset();
    }
}

}  // namespace game
