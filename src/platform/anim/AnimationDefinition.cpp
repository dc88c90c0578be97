/*
 * Answers the lookups on a loaded animation: which keyframe of a layer shows at a frame, and which
 * sequence or symbol has a name. The name searches go through the list in order and return a
 * pointer into it, valid only while that list is unchanged.
 */
#include "platform/anim/AnimationDefinition.h"

#include <algorithm>

namespace platform::anim {

// With keyframes at 1 for 5 frames and at 10 for 3, frame 4 gives index 0, frame 7 falls in the
// gap and gives -1, frame 12 gives 1 and frame 13 gives -1. The binary search relies on the
// keyframes being in frame order.
int LayerDefinition::keyframeAt(int frame) const {
    // The last keyframe starting at or before the frame, if it still lasts there.
    const auto it = std::upper_bound(keyframes.begin(), keyframes.end(), frame,
                                     [](int f, const KeyframeDefinition& k) { return f < k.frame; });
    if (it == keyframes.begin()) return -1;
    const auto& key = *(it - 1);
    if (frame >= key.frame + key.duration) return -1;
    return static_cast<int>(it - 1 - keyframes.begin());
}

const SequenceDefinition* SymbolDefinition::sequence(std::string_view wanted) const {
    for (const auto& s : sequences)
        if (s.name == wanted) return &s;
    return nullptr;
}

const SymbolDefinition* AnimationDefinition::symbol(std::string_view wanted) const {
    for (const auto& s : symbols)
        if (s.name == wanted) return &s;
    return nullptr;
}

}  // namespace platform::anim
