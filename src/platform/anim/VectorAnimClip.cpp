/*
 * Builds self-driving movies over a shared timeline, checking the timeline before the base class
 * reads its pack and symbol.
 */
#include "platform/anim/VectorAnimClip.h"

#include "platform/core/Error.h"

namespace platform::anim {

namespace {
const std::shared_ptr<VectorAnimTimeline>& usable(const std::shared_ptr<VectorAnimTimeline>& timeline) {
    if (!timeline) throw core::Error("VectorAnimClip: no timeline");
    if (timeline->disposed())
        throw core::Error("VectorAnimClip: timeline \"" + timeline->name() + "\" is disposed");
    return timeline;
}
}  // namespace

VectorAnimClip::VectorAnimClip(std::shared_ptr<VectorAnimTimeline> timeline)
    : TimelineMovie(usable(timeline)->pack(), timeline->symbol(), true), _timeline(std::move(timeline)) {}

// The constructor checks the timeline again, so copying fails once the timeline is disposed.
// Playhead, sequence and listeners are not carried over.
std::shared_ptr<VectorAnimClip> VectorAnimClip::copy() const {
    auto clip = std::make_shared<VectorAnimClip>(_timeline);
    clip->setFrameRate(frameRate());
    clip->setLoop(loop());
    return clip;
}

}  // namespace platform::anim
