#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/VectorAnimTimeline.h"

namespace platform::anim {

// What a vector-animation converter makes of a zip: the bundle's name and its timelines
// by name (one for every movie symbol of the pack).
class VectorAnimBundle {
public:
    explicit VectorAnimBundle(std::shared_ptr<AnimationPack> pack);

    const std::string& name() const { return _pack->name(); }
    // The same object on every call; null when there is no timeline of that name.
    std::shared_ptr<VectorAnimTimeline> getTimeline(std::string_view name) const;
    std::vector<std::string> timelineNames() const;
    // Frees the textures; the timelines are disposed with it.
    void dispose();

private:
    std::shared_ptr<AnimationPack> _pack;
    std::map<std::string, std::shared_ptr<VectorAnimTimeline>, std::less<>> _timelines;
};

}  // namespace platform::anim
