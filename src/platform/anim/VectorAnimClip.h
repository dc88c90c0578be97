#pragma once

#include <memory>

#include "platform/anim/TimelineMovie.h"
#include "platform/anim/VectorAnimTimeline.h"

namespace platform::anim {

// A playing clip over a vector-animation timeline. It drives itself on the stage's frame
// events, so it moves exactly while it is on a stage (and, inside another movie, with
// that movie); its nested clips drive themselves too when the program takes them out
// and shows them elsewhere. Named sequences play with playSequence and dispatch their
// end events ("open", "close", ...) once each time playing passes their last frame.
class VectorAnimClip : public TimelineMovie {
public:
    // Fails with a core::Error for a disposed timeline.
    explicit VectorAnimClip(std::shared_ptr<VectorAnimTimeline> timeline);

    const std::shared_ptr<VectorAnimTimeline>& timeline() const { return _timeline; }
    // A new, independent clip of the same timeline with this clip's frame rate and
    // looping, on the first frame and playing.
    std::shared_ptr<VectorAnimClip> copy() const;

private:
    std::shared_ptr<VectorAnimTimeline> _timeline;
};

}  // namespace platform::anim
