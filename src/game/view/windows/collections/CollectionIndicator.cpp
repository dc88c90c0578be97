/*
 * Shows the collection icon and turns a tap on it into a collections window. After injection,
 * postConstruct() puts up the animation and starts a chain of file read, decode and
 * pictureLoaded(). Touches are handled only from that last step on, because the listener sits on
 * the picture. onTouch() gathers the events of one gesture in a few fields, which reset() clears
 * for the next.
 */
#include "game/view/windows/collections/CollectionIndicator.h"

#include <string>

#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/windows/collections/CollectionWindowView.h"
#include "platform/core/Log.h"
#include "platform/display/AsyncImageDecoder.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/AsyncFileReader.h"

namespace game {

using platform::display::Image;
using platform::display::Texture;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

CollectionIndicator::CollectionIndicator(float width) : _width(width) {}

CollectionIndicator::~CollectionIndicator() = default;

void CollectionIndicator::inject(platform::mvc::Injector& in) {
    in.fill(_windowsList, _loop);
}

void CollectionIndicator::postConstruct() {
    _animation = std::make_shared<AnimatedWindowView>(ANIMATION, true);
    // The animation lies over the picture and would otherwise take the touches meant for it.
    _animation->setTouchable(false);
    addChildAt(_animation, 0);

    const auto file = platform::runtime::ApplicationFolders::current().resolve(PICTURE);
    _reader = std::make_unique<platform::runtime::AsyncFileReader>(*_loop);
    _decoder = std::make_unique<platform::display::AsyncImageDecoder>(_loop);
    // This handler and the two success callbacks are wrapped by _life, which dispose() renews, so
    // they are tied to the indicator's life. One handler serves both the read and the decode.
    const auto failed = _life.guard([](const std::string& message) {
        platform::core::Log::error(std::string("collection indicator: ") + PICTURE +
                                   " does not load: " + message);
    });
    _reader->open(file.value_or(std::filesystem::path()),
                  {nullptr, _life.guard([this, failed](std::vector<uint8_t> bytes) {
                       _decoder->decode(std::move(bytes), PICTURE,
                                        _life.guard([this](const std::shared_ptr<Texture>& texture) {
                                            pictureLoaded(std::make_shared<Image>(texture));
                                        }),
                                        failed);
                   }),
                   failed});
}

void CollectionIndicator::pictureLoaded(const std::shared_ptr<Image>& image) {
    _image = image;
    const float width = _image->width();
    // Scales evenly to the requested width: a picture 120 wide with _width 60 gets 0.5. A width of
    // zero is skipped to avoid dividing by it.
    if (width > 0) _image->setScale(_width / width);
    // Beneath the animation.
    addChildAt(_image, 0);
    _touches = _image->addScopedEventListener<TouchEvent>(TouchEvent::TOUCH,
                                                          [this](TouchEvent& event) { onTouch(event); });
}

void CollectionIndicator::onTouch(TouchEvent& event) {
    const auto touches = event.getTouches(_image.get());
    if (touches.size() != 1 || touches.front()->tapCount() != 1) {
        reset();
        return;
    }
    const auto* touch = touches.front();
    // One entry is added per event, not per finger, so the size is the length of the gesture. A
    // plain tap of Began and Ended makes two.
    _gesture.push_back(touch->id());
    const TouchPhase phase = touch->phase();
    if (phase == TouchPhase::Began) _began = true;
    if (_began && phase == TouchPhase::Ended && static_cast<int>(_gesture.size()) < resetPerTouch && !_drag) {
        _windowsList->addWindow(std::make_shared<CollectionWindowView>());
        reset();
        return;
    }
    // Four moves still count as a tap; the fifth sets _drag, which then holds until reset().
    if (phase == TouchPhase::Moved && ++_moves > MOVES_BEFORE_DRAG) {
        _drag = true;
        _moves = 0;
    }
    if (phase == TouchPhase::Ended) reset();
    // The sixteenth event ends an overlong gesture. _began is cleared with it, so lifting the
    // finger later opens nothing.
    if (static_cast<int>(_gesture.size()) > resetPerTouch) reset();
}

void CollectionIndicator::reset() {
    _gesture.clear();
    _moves = 0;
    _began = false;
    _drag = false;
}

// _life is renewed before the reader and decoder are stopped, and the touch listener goes before
// the picture it listens to. The null checks allow for a picture that never loaded.
void CollectionIndicator::dispose() {
    _life.renew();
    _touches = {};
    if (_reader) _reader->close();
    if (_decoder) _decoder->cancel();
    if (_image) removeChild(_image, true);
    _image.reset();
    Sprite::dispose();
}

}  // namespace game
