/*
 * Shows one buff as a mirrored picture with its countdown on top. postConstruct needs the event
 * loop from inject; it prepares the text and starts reading the picture, and the rest waits for
 * pictureLoaded, which adds picture and text, starts the ticker and listens for touches. Each tick
 * asks the buff for its remaining time, so no time is added up here. dispose ends the ticker, the
 * listener and a read still under way.
 */
#include "game/view/controlMenu/right/BuffIconView.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "game/EmbededFonts.h"
#include "game/model/buffs/Buff.h"
#include "game/model/text/LocalizationController.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/controlMenu/right/IconPicturePath.h"
#include "game/view/controlMenu/right/StoragePictureReader.h"
#include "game/view/hint/HinterView.h"
#include "platform/core/Log.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/IAnimatable.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::Image;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

// Runs the countdown on the frames of the current start's juggler.
class BuffIconView::Ticker : public platform::display::IAnimatable {
public:
    // The juggler shares ownership of the ticker and may keep it longer than the icon lives, so
    // the pointer to the icon is a plain one that stop() clears. After that advanceTime does
    // nothing and isComplete answers true.
    explicit Ticker(BuffIconView* icon) : _icon(icon) {}
    void advanceTime(double) override {
        if (_icon) _icon->tick();
    }
    bool isComplete() const override { return _icon == nullptr; }
    void stop() { _icon = nullptr; }

private:
    BuffIconView* _icon;
};

BuffIconView::BuffIconView(std::shared_ptr<Buff> buff, float width) : _buff(std::move(buff)), _width(width) {}

BuffIconView::~BuffIconView() {
    // Cuts the ticker's pointer even when dispose was not called first.
    stopCountdown();
}

void BuffIconView::inject(platform::mvc::Injector& in) {
    in.fill(_loop);
}

std::string BuffIconView::countdownText(double remainingMs) {
    // Rounds down to whole seconds: 3725900 ms gives 3725 s, shown as "01:02:05", and 360000000 ms
    // gives "100:00:00".
    const int64_t seconds = remainingMs < 0 ? 0 : static_cast<int64_t>(std::floor(remainingMs / 1000));
    char text[32];
    std::snprintf(text, sizeof text, "%02" PRId64 ":%02d:%02d", seconds / 3600,
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

void BuffIconView::postConstruct() {
    // Fixes the icon's width: it lies where the picture does, left of the origin, so that
    // the mirrored icon spans its width to the right of its place in a row.
    auto frame = std::make_shared<platform::display::Quad>(_width, 0);
    frame->setX(-_width);
    frame->setAlpha(0);
    addChild(frame);
    platform::display::TextFormat format;
    format.font = EmbededFonts::normalize(FONT);
    format.size = 22;
    format.color = 0xffffff;
    format.bold = true;
    _text = std::make_shared<platform::display::TextField>(_width, _width, countdownText(0), format);
    _text->setX(-_width + _width / 8);
    _text->setY(_width / 2 - _width / 10);
    _text->setTouchable(false);
    _text->setFilter(std::make_shared<platform::display::GlowFilter>(0x000000, 1, 1));
    // The text exists even for a buff without a duration, because countdown() dereferences it; it
    // is only hidden.
    _text->setVisible(_buff->duration() > 0);
    setScaleX(-1);

    const std::string& icon = _buff->icon();
    // The data's mark of a buff without a picture.
    if (icon.empty() || icon == NO_ICON) return;
    if (!IconPicturePath::plainRelative(icon)) {
        platform::core::Log::error("buff icon: \"" + icon + "\" of the buff " + _buff->name() +
                                   " is no plain path of the storage folder, no picture shown");
        return;
    }
    _picture = std::make_unique<StoragePictureReader>(_loop, "buff icon");
    _picture->read(icon, [this](const std::shared_ptr<platform::display::Texture>& texture) {
        pictureLoaded(std::make_shared<Image>(texture));
    });
}

void BuffIconView::pictureLoaded(const std::shared_ptr<Image>& image) {
    _image = image;
    // Measured before the scaling, because the pivot below is set from the unscaled width.
    const float width = _image->width();
    // A picture 230 wide is scaled by 0.5 for an icon of 115. One of zero width keeps its scale,
    // which avoids a division by zero.
    if (width > 0) _image->setScale(_width / width);
    // Lies to the left of the origin, so that the mirrored icon shows it to the right.
    _image->setPivotX(width);
    addChild(_image);
    // Added after the picture, so that the text is drawn over it.
    addChild(_text);
    if (_buff->duration() > 0) {
        _ticker = std::make_shared<Ticker>(this);
        TweenAnimationUtils::juggler().add(_ticker);
        // Replaces the initial "00:00:00" at once instead of on the next frame.
        tick();
    }
    _touches = _image->addScopedEventListener<TouchEvent>(TouchEvent::TOUCH,
                                                          [this](TouchEvent& event) { onTouch(event); });
}

bool BuffIconView::tick() {
    if (!_buff->activated()) {
        stopCountdown();
        return false;
    }
    const double remaining = _buff->buffRemainingTime();
    // Any time below zero counts as second -1, so an overdue buff sets its text once and not on
    // every frame. 4999 ms and 4100 ms are both second 4, and the second call changes nothing.
    // _shownSecond starts at INT64_MIN, which no real value equals, so the first call sets the
    // text.
    const int64_t second = remaining < 0 ? -1 : static_cast<int64_t>(std::floor(remaining / 1000));
    if (second == _shownSecond) return false;
    _shownSecond = second;
    _text->setText(countdownText(remaining));
    return true;
}

void BuffIconView::stopCountdown() {
    if (!_ticker) return;
    _ticker->stop();
    _ticker.reset();
}

void BuffIconView::onTouch(TouchEvent& event) {
    const auto touches = event.getTouches(_image.get());
    // A second finger, a repeated tap or an event without a touch on the picture abandons the
    // gesture.
    if (touches.size() != 1 || touches.front()->tapCount() != 1) {
        resetGesture();
        return;
    }
    const auto* touch = touches.front();
    // One entry per event, not per finger: only the length of the list is used, as a measure of
    // how long the gesture lasts.
    _gesture.push_back(touch->id());
    const TouchPhase phase = touch->phase();
    if (phase == TouchPhase::Began) _began = true;
    if (phase == TouchPhase::Moved && ++_moves >= MOVES_FOR_SCROLL) _scrolled = true;
    if (phase == TouchPhase::Ended) {
        // Began, four moves and Ended make six events and open the hint; a fifth move marks a
        // scroll and opens none.
        if (_began && static_cast<int>(_gesture.size()) < RESET_PER_TOUCH && !_scrolled) {
            if (platform::display::Stage* on = stage()) {
                const auto texts = LocalizationController::instance();
                const auto text = [&texts](const std::string& key) {
                    // Until the texts are loaded the key itself is shown.
                    return texts && texts->loaded() ? texts->getString(key) : key;
                };
                const std::string key = "buffs/" + _buff->name();
                on->addChild(std::make_shared<HinterView>(text(key + "/title"), text(key + "/message"),
                                                          touch->globalX(), touch->globalY()));
            }
        }
        resetGesture();
        return;
    }
    // On the sixteenth event the reset also clears _began, so the end of this long touch opens
    // nothing.
    if (static_cast<int>(_gesture.size()) > RESET_PER_TOUCH) resetGesture();
}

void BuffIconView::resetGesture() {
    _gesture.clear();
    _moves = 0;
    _began = false;
    _scrolled = false;
}

void BuffIconView::dispose() {
    _life.renew();
    stopCountdown();
    _touches = {};
    // The read's callback holds a bare pointer to this icon, so it must not run after the
    // disposal.
    if (_picture) _picture->cancel();
    Sprite::dispose();
}

}  // namespace game
