/*
 * Wraps a loaded animation library so that its movies are driven by an animator only while they
 * are on stage. The movie's own stage events do the joining and leaving.
 */
#include "game/model/assets/keyframeData/KeyframeLibrary.h"

#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Error.h"

namespace game {

using platform::display::Event;

// The default animator is looked up before the body checks the library, so when both are missing
// the lookup's failure comes first.
KeyframeLibrary::KeyframeLibrary(std::shared_ptr<platform::anim::KeyframeAnimLibrary> library,
                                 platform::display::Juggler* animator)
    : _library(std::move(library)), _animator(animator ? animator : &TweenAnimationUtils::juggler()) {
    if (!_library) throw platform::core::Error("KeyframeLibrary: no library");
}

std::shared_ptr<platform::anim::TimelineMovie> KeyframeLibrary::createMovie(const std::string& name) const {
    auto movie = _library->createMovie(name);
    // The listeners hold the movie weakly: it owns them.
    const std::weak_ptr<platform::anim::TimelineMovie> weak = movie;
    // A local copy lets the listeners capture the pointer instead of this object, which they may
    // outlive; the animator itself must outlive them.
    platform::display::Juggler* const animator = _animator;
    movie->addEventListenerOnce(Event::ADDED_TO_STAGE, [weak, animator](Event&) {
        if (const auto held = weak.lock()) animator->add(held);
    });
    movie->addEventListenerOnce(Event::REMOVED_FROM_STAGE, [weak, animator](Event&) {
        if (const auto held = weak.lock()) animator->remove(held.get());
    });
    return movie;
}

}  // namespace game
