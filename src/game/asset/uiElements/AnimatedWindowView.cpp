/*
 * Holds a movie that is handed in later: the constructor records the settings, addMovie() puts the
 * movie in and runs the callback, and stretched() uses that callback to size it.
 */
#include "game/asset/uiElements/AnimatedWindowView.h"

namespace game {

AnimatedWindowView::AnimatedWindowView(const std::string& source, bool vector, std::function<void()> callback,
                                       std::string position, bool tutorPointer)
    : _source(vector ? source + VECTOR_MARKER : source),
      _callback(std::move(callback)),
      _position(std::move(position)),
      _tutorPointer(tutorPointer) {
    // The name stays without the marker: source "glow" with `vector` set gives source()
    // "glow_vanim" but the name "glow".
    setName(source);
}

void AnimatedWindowView::addMovie(std::shared_ptr<platform::display::DisplayObjectContainer> movie) {
    _movie = std::move(movie);
    if (_position == "bottom") _movie->setScaleY(_movie->scaleY() * -1);
    _movie->setPosition(0, 0);
    addChild(_movie);
    // The callback runs last because the one from stretched() reads movie() and resizes it.
    if (_callback) _callback();
}

std::shared_ptr<AnimatedWindowView> AnimatedWindowView::stretched(const std::string& source, float width,
                                                                  float height) {
    // The callback reaches its holder weakly: the holder owns the callback.
    const auto self = std::make_shared<std::weak_ptr<AnimatedWindowView>>();
    auto holder = std::make_shared<AnimatedWindowView>(source, true, [self, width, height] {
        if (const auto held = self->lock(); held && held->movie()) {
            held->movie()->setWidth(width);
            held->movie()->setHeight(height);
        }
    });
    *self = holder;
    return holder;
}

}  // namespace game
