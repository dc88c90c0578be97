#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform::anim {
class TimelineMovie;
}

namespace game {

class SnetchenAsset;

// The exchange points standing on the city map: one clip each, in the order they came,
// named after its exchange point; a clip's child "clip" is the spot the map scrolls to.
class SnetchenView : public platform::display::Sprite {
public:
    static constexpr const char* MAP_CLIP = "clip";

    SnetchenView();

    void addSnetchen(const std::shared_ptr<platform::anim::TimelineMovie>& movie,
                     const std::shared_ptr<SnetchenAsset>& record);
    // None for a name of no clip.
    std::shared_ptr<SnetchenAsset> getAsset(const std::string& id) const;
    const std::vector<std::shared_ptr<platform::anim::TimelineMovie>>& snetchenMovies() const {
        return _movies;
    }
    // The spot of the clip of that name; the last added clip's for any other name.
    std::shared_ptr<platform::display::DisplayObject> getSnetchMapClip(const std::string& name) const;
    void stopAll();
    void startAll();

private:
    std::vector<std::shared_ptr<platform::anim::TimelineMovie>> _movies;
    std::map<std::string, std::shared_ptr<SnetchenAsset>> _assets;
    std::shared_ptr<platform::display::DisplayObject> _lastMapClip;
};

}  // namespace game
