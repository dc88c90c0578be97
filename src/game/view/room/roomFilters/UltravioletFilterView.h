#pragma once

#include <memory>

#include "game/view/room/roomFilters/SpotlightFilterView.h"

namespace platform::display {
class BlurFilter;
class DisplayObjectContainer;
class Image;
class PixelMaskContainer;
}  // namespace platform::display

namespace game {

// The ultraviolet filter: a violet lamp disc over the room (no sheet), and under it a
// second copy of the room picture seen through a round lens that follows the finger
// (a pixel mask, drawn again every frame).
// The copy shows the room's own drawings and none of its item clips, so the lens
// reveals what the room hides and hides its items. Until the first move the copy has no
// lens and covers the whole room.
class UltravioletFilterView final : public SpotlightFilterView {
public:
    static constexpr double SPOT_ALPHA = 0.9;
    UltravioletFilterView(platform::render::Painter& painter, unsigned width, unsigned height);
    ~UltravioletFilterView() override;

    // Takes the copy of the room movie: its "origin" takes no touches and shows none of
    // its item clips; the copy goes under the lamp, into the lens clip.
    void setClip(std::shared_ptr<platform::display::DisplayObjectContainer> movie);
    // Centres the lens on a stage point; nothing before the copy is there.
    void moveMask(platform::display::Point globalPoint);
    // Lets go of the lens's blur; nothing without a lens.
    void viewRemoved();

    const std::shared_ptr<platform::display::DisplayObjectContainer>& clip() const { return _clip; }
    const std::shared_ptr<platform::display::PixelMaskContainer>& frontClip() const { return _frontClip; }
    const std::shared_ptr<platform::display::Image>& lensMask() const { return _lensMask; }

private:
    void buildLensMask(float side);

    std::shared_ptr<platform::display::DisplayObjectContainer> _clip;
    std::shared_ptr<platform::display::PixelMaskContainer> _frontClip;
    std::shared_ptr<platform::display::Image> _lensMask;
    std::shared_ptr<platform::display::BlurFilter> _lensBlur;
};

}  // namespace game
