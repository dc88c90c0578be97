#pragma once

#include <memory>
#include <string>

#include "platform/anim/KeyframeAnimLibrary.h"
#include "platform/display/Juggler.h"

namespace game {

// A loaded keyframe-animation library and the frame-loop animator its movies run on.
// A movie it makes joins the animator the first time it is added to the stage and
// leaves it the first time it is taken off; after that it stands still.
class KeyframeLibrary {
public:
    // Without an animator, the game's current one (fails when there is none).
    explicit KeyframeLibrary(std::shared_ptr<platform::anim::KeyframeAnimLibrary> library,
                             platform::display::Juggler* animator = nullptr);

    // Fails as the runtime library does for an unknown symbol.
    std::shared_ptr<platform::anim::TimelineMovie> createMovie(const std::string& name) const;
    const std::shared_ptr<platform::anim::KeyframeAnimLibrary>& library() const { return _library; }
    platform::display::Juggler& animator() const { return *_animator; }

private:
    std::shared_ptr<platform::anim::KeyframeAnimLibrary> _library;
    platform::display::Juggler* _animator;
};

}  // namespace game
