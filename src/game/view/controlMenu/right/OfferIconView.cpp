/*
 * Shows one offer's picture with its remaining time and opens the offer's window on a tap. inject
 * must come before postConstruct, which chooses the web or the storage folder by the form of the
 * icon's name. Both ways meet in pictureLoaded, and only there do the text, the timer and the
 * touch listener come into play. dispose has to end whichever load is still under way as well as
 * the timer.
 */
#include "game/view/controlMenu/right/OfferIconView.h"

#include <any>
#include <cmath>

#include "game/EmbededFonts.h"
#include "game/asset/common/specialOffer/SpecialOfferAsset.h"
#include "game/model/specialOffer/SpecialOffer.h"
#include "game/model/windows/WindowsList.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/controlMenu/right/BuffIconView.h"
#include "game/view/controlMenu/right/IconPicturePath.h"
#include "game/view/controlMenu/right/StoragePictureReader.h"
#include "game/view/windows/specialOffer/SpecialOfferWindowView.h"
#include "platform/controls/WebImage.h"
#include "platform/core/Log.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/WebClient.h"

namespace game {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

OfferIconView::OfferIconView(std::shared_ptr<SpecialOffer> offer, float width)
    : _offer(std::move(offer)), _width(width) {}

OfferIconView::~OfferIconView() {
    stopCountdown();
}

void OfferIconView::inject(platform::mvc::Injector& in) {
    in.fill(_loop, _web);
    // The window list is optional; without it the icon still counts down, but a tap opens nothing.
    fillIfMapped(in, _windows);
}

// Offers count down as buffs do.
std::string OfferIconView::countdownText(double remainingMs) {
    return BuffIconView::countdownText(remainingMs);
}

void OfferIconView::postConstruct() {
    // Fixes the row's height.
    auto frame = std::make_shared<platform::display::Quad>(0, 1.3f * _width);
    // For a width of 115 the frame is 149.5 high.
    frame->setAlpha(0);
    addChild(frame);
    platform::display::TextFormat format;
    format.font = EmbededFonts::normalize(FONT);
    format.size = 22;
    format.color = 0xffffff;
    format.bold = true;
    _text = std::make_shared<platform::display::TextField>(_width, _width, countdownText(0), format);
    _text->setTouchable(false);
    _text->setFilter(std::make_shared<platform::display::GlowFilter>(0x000000, 1, 1));

    const auto& asset = _offer->asset();
    // An offer without an asset or an icon gets an empty name, which both checks refuse, so it
    // ends in the log message below.
    const std::string icon = asset && asset->icon() ? *asset->icon() : std::string();
    if (IconPicturePath::httpsAddress(icon)) {
        loadFromWeb(icon);
    } else if (IconPicturePath::plainRelative(icon)) {
        loadFromStorage(icon);
    } else {
        platform::core::Log::error("offer icon: \"" + icon + "\" of the offer " + _offer->name() +
                                   " is neither an https address nor a plain path of the storage folder, "
                                   "no picture shown");
    }
}

void OfferIconView::loadFromWeb(const std::string& address) {
    auto image = std::make_shared<platform::controls::WebImage>(*_web);
    image->setSize(_width, _width);
    image->setMaintainAspectRatio(false);
    // The picture is no child of this icon yet; this member keeps it alive and lets dispose reach
    // it.
    _arriving = image;
    _loaded = image->addScopedEventListener(platform::display::Event::COMPLETE,
                                            _life.guard([this](platform::display::Event&) {
                                                _loaded = {};
                                                // The move empties _arriving, so that dispose no
                                                // longer takes the picture for a pending one.
                                                pictureLoaded(std::move(_arriving));
                                            }));
    _failed = image->addScopedEventListener(
        platform::controls::WebImage::ERROR, _life.guard([address](platform::display::Event& event) {
            // The pointer form of any_cast gives null when the event carries no string; the
            // message is then left empty. A failed load is only logged, and _arriving stays until
            // dispose.
            const auto* message = std::any_cast<std::string>(&event.data());
            platform::core::Log::error("offer icon: " + address +
                                       " does not load: " + (message ? *message : std::string()));
        }));
    // Set after both listeners, so that a result that comes at once is not missed.
    image->setSource(address);
}

void OfferIconView::loadFromStorage(const std::string& icon) {
    _storagePicture = std::make_unique<StoragePictureReader>(_loop, "offer icon");
    // The callback holds a bare pointer to this icon, which is why dispose cancels the read.
    _storagePicture->read(icon, [this](const std::shared_ptr<platform::display::Texture>& texture) {
        auto image = std::make_shared<platform::display::Image>(texture);
        // Both sides are set to the same length, so a picture that is not square is stretched, as
        // in the web branch.
        image->setWidth(_width);
        image->setHeight(_width);
        pictureLoaded(image);
    });
}

void OfferIconView::pictureLoaded(std::shared_ptr<platform::display::DisplayObject> picture) {
    _picture = std::move(picture);
    addChild(_picture);
    // For a picture 115 high the text starts at y 63.25. It is added after the picture in order to
    // lie over it.
    _text->setY(0.55f * _picture->height());
    addChild(_text);
    // The interval's first call comes only after TICK_MS, so the time is shown once by hand.
    showRemaining();
    _tick = _loop->setInterval(_life.guard([this] { showRemaining(); }), TICK_MS);
    _touches = _picture->addScopedEventListener<TouchEvent>(TouchEvent::TOUCH,
                                                            [this](TouchEvent& event) { onTouch(event); });
}

void OfferIconView::showRemaining() {
    // Asks the offer each time, so late or skipped ticks add no error. Reaching zero does not stop
    // the timer; the text then stays at "00:00:00" until the icon is disposed.
    _text->setText(countdownText(_offer->remainingTime()));
}

void OfferIconView::onTouch(TouchEvent& event) {
    const platform::display::Touch* touch = event.getTouch(_picture.get());
    if (!touch) return;
    switch (touch->phase()) {
        case TouchPhase::Began:
            _began = {touch->globalX(), touch->globalY()};
            break;
        case TouchPhase::Moved:
            ++_moves;
            break;
        case TouchPhase::Ended: {
            // Measured in stage coordinates, so the icon moving along with a scrolled column does
            // not hide the finger's way. From (100, 100) to (112, 116) is exactly 20 and still a
            // tap, while a twentieth Moved event already rules one out.
            const float distance = std::hypot(touch->globalX() - _began.x, touch->globalY() - _began.y);
            if (_moves < SCROLL_OFFSET && distance <= SCROLL_OFFSET) openOfferWindow();
            _moves = 0;
            break;
        }
        default:
            break;
    }
}

// Looks through both the open and the waiting windows. Offers are compared by pointer, so a window
// on another SpecialOffer object does not count, even if the two are alike.
void OfferIconView::openOfferWindow() {
    if (!_windows) return;
    // A second tap while the offer's window is up or waits adds none.
    for (const auto* list : {&_windows->windowsStack(), &_windows->windowQueue()})
        for (const auto& window : *list)
            if (const auto* shown = dynamic_cast<const SpecialOfferWindowView*>(window.get());
                shown && shown->offer() == _offer)
                return;
    _windows->addWindow(std::make_shared<SpecialOfferWindowView>(_offer));
}

void OfferIconView::stopCountdown() {
    // Zero stands for no timer, here and in counting(), so a repeated call does nothing.
    if (_tick && _loop) _loop->cancel(_tick);
    _tick = 0;
}

void OfferIconView::dispose() {
    _life.renew();
    stopCountdown();
    _touches = {};
    _loaded = {};
    _failed = {};
    // Sprite::dispose cannot reach a picture that was never added as a child, so it is disposed
    // here.
    if (_arriving) _arriving->dispose();
    _arriving.reset();
    if (_storagePicture) _storagePicture->cancel();
    Sprite::dispose();
}

}  // namespace game
