#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace platform::anim {
class TimelineMovie;
}
namespace platform::display {
class Image;
}

namespace game {

// One box of the pair game: it carries the box clip where the layout placed it, and the
// picture the box hides, shown in the clip's "imageContainer". Named after the picture,
// with "1" or "2" appended.
class MinigamePairItemView final : public platform::display::Sprite {
public:
    static constexpr const char* IMAGE_CONTAINER = "imageContainer";

    MinigamePairItemView(std::shared_ptr<platform::anim::TimelineMovie> clip,
                         std::shared_ptr<platform::display::Image> image);

    const std::shared_ptr<platform::anim::TimelineMovie>& clip() const { return _clip; }
    const std::shared_ptr<platform::display::Image>& image() const { return _image; }
    // From the tap that opens the box until a match, a mismatch or a close.
    bool selected() const { return _selected; }
    void setSelected(bool selected) { _selected = selected; }

    void dispose() override;

private:
    std::shared_ptr<platform::anim::TimelineMovie> _clip;
    std::shared_ptr<platform::display::Image> _image;
    bool _selected = false;
};

}  // namespace game
