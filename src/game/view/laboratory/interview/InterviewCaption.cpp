/*
 * Types a caption out over a black backdrop, then holds it, fades and calls back. type() builds
 * the display and sets the first timer, step() sets the next one until the text is complete, and
 * typed() runs the hold and the fade. The stages share one timer handle and one liveness guard,
 * which lets cancel() stop the chain at any point.
 */
#include "game/view/laboratory/interview/InterviewCaption.h"

#include <cmath>

#include "game/EmbededFonts.h"
#include "game/model/sound/AudioChenals.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/view/FaderEffector.h"
#include "game/view/utils/BlackBackImage.h"
#include "platform/core/Utf16.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace game {

namespace pd = platform::display;
using platform::core::Utf16;

InterviewCaption::InterviewCaption(std::shared_ptr<platform::runtime::EventLoop> loop,
                                   std::shared_ptr<AudioPlayer> audioPlayer,
                                   std::shared_ptr<pd::DisplayList> displayList)
    : _loop(std::move(loop)), _audioPlayer(std::move(audioPlayer)), _displayList(std::move(displayList)) {}

InterviewCaption::~InterviewCaption() {
    cancel();
}

float InterviewCaption::fontSize(float width, float height) {
    if (height <= 0) return 60;
    // Rounding comes first, so 1283 by 800 (1.60375) counts as 1.6 and gets 50, while 1920 by 1080
    // (1.78) gets 60.
    const double aspect = std::round(static_cast<double>(width) / height * 100) / 100;
    return aspect <= 1.6 ? 50 : 60;
}

void InterviewCaption::type(const std::string& text, std::function<void()> then) {
    // Has to come before the new state is stored, since it clears _then. The callback of a caption
    // cut short is dropped, not run.
    cancel();
    _text = text;
    _length = Utf16::length(text);
    _units = 0;
    _then = std::move(then);

    pd::Stage& stage = _displayList->stage();
    const auto width = static_cast<float>(stage.stageWidth());
    const auto height = static_cast<float>(stage.stageHeight());
    _backdrop = BlackBackImage::getBack(width, height);
    pd::TextFormat format;
    format.font = EmbededFonts::BebasNeueBold.fontName();
    format.size = fontSize(width, height);
    format.color = 0xFFFFFF;
    format.bold = true;
    format.horizontalAlign = pd::HorizontalAlign::Center;
    format.verticalAlign = pd::VerticalAlign::Center;
    _field = std::make_shared<pd::TextField>(width, FIELD_HEIGHT, std::string(), format);
    _field->setWordWrap(true);
    // The text layer's own small markup: styles only, nothing is loaded from it.
    _field->setIsHtmlText(true);
    _field->setY((height - FIELD_HEIGHT) / 2);
    _field->setTouchable(false);
    // The backdrop is added first so that the text lies above it.
    stage.addChild(_backdrop);
    stage.addChild(_field);

    if (_audioPlayer) {
        _audioPlayer->clearChenal(AudioChenals::MUSIC);
        // At its volume from the first sound on.
        _volume = _audioPlayer->getVolume(AudioChenals::LOOPED_SOUNDS);
        // The volume read just above is what stopSound() puts back, so it must be read before this
        // change.
        _audioPlayer->setVolumeImmediately(SOUND_VOLUME, AudioChenals::LOOPED_SOUNDS);
        _audioPlayer->startPlaySound(SOUND, AudioChenals::LOOPED_SOUNDS);
        _soundPlaying = true;
    }
    _timer = _loop->setTimeout(_life.guard([this] { step(); }), STEP_MS);
}

std::string InterviewCaption::shownText() const {
    return _field ? _field->text() : std::string();
}

void InterviewCaption::step() {
    _timer = 0;
    // The end is noticed one tick after the last unit: three units show at 65, 130 and 195 ms, and
    // typed() runs at 260 ms. An empty text gets there on the first tick.
    if (_units >= _length) {
        typed();
        return;
    }
    ++_units;
    // A character of two units shows once both are in.
    _field->setText(_text.substr(0, Utf16::byteOffset(_text, _units)));
    _timer = _loop->setTimeout(_life.guard([this] { step(); }), STEP_MS);
}

void InterviewCaption::typed() {
    stopSound();
    _timer = _loop->setTimeout(_life.guard([this] {
        _timer = 0;
        FaderEffector::fadeIn(_life.guard([this] {
            removeDisplay();
            // Moved out and cleared before the call, so the callback can start another caption
            // through type() without its own function being destroyed while it runs.
            auto then = std::move(_then);
            _then = nullptr;
            if (then) then();
        }));
    }),
                               HOLD_MS);
}

void InterviewCaption::stopSound() {
    // Both typed() and cancel() come here. The flag keeps a second call from clearing a channel
    // that something else may be using by then.
    if (!_soundPlaying) return;
    _soundPlaying = false;
    if (!_audioPlayer) return;
    _audioPlayer->clearChenal(AudioChenals::LOOPED_SOUNDS);
    _audioPlayer->setVolumeImmediately(_volume, AudioChenals::LOOPED_SOUNDS);
}

void InterviewCaption::removeDisplay() {
    if (_backdrop) {
        _backdrop->removeFromParent();
        _backdrop->dispose();
        _backdrop.reset();
    }
    if (_field) {
        _field->removeFromParent();
        _field->dispose();
        _field.reset();
    }
}

void InterviewCaption::cancel() {
    // Cuts off the guarded callbacks handed out so far. This is what stops a fade under way, as
    // there is no handle for it.
    _life.renew();
    if (_timer && _loop) _loop->cancel(_timer);
    _timer = 0;
    stopSound();
    removeDisplay();
    _then = nullptr;
}

}  // namespace game
