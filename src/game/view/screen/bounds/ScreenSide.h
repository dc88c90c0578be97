/*
 * Defines the docking rules as constant rows of data, which apply() reads field by field: a strip,
 * the source of its size, the offset factors and an orientation for the inner object. A cutting
 * rule changes the Bounds passed in and so affects each panel docked after it, while a borrowing
 * rule leaves them untouched and may overlap others. The fields of a row have to agree on their
 * scale factors, or the strip, the offset and the drawn object would no longer match.
 */
#pragma once

#include "game/model/ScreenScale.h"
#include "game/utils/Enum.h"
#include "game/view/screen/bounds/Orientation.h"

namespace game {

class Bounds;
class ScreenSidePanel;

// A docking rule: which strip of the remaining client rectangle a panel takes (cutting
// it away or only borrowing it), where the panel's bounds land on it and how its inner
// object is scaled to it.
class ScreenSide final : public EnumOf<ScreenSide> {
public:
    // The cutting rules: with bounds 200 wide and sX 1.5, LEFT_CUT takes 300 and the client
    // rectangle moves right by 300.
    static const ScreenSide LEFT_CUT;
    static const ScreenSide RIGHT_CUT;
    static const ScreenSide TOP_CUT;
    static const ScreenSide BOTTOM_CUT;
    static const ScreenSide NONE_CUT;
    // Takes the whole remaining rectangle. With a height of 600 and gaps of 100 above and 50
    // below, it cuts 450 and the top gap becomes 550.
    static const ScreenSide FILL_CUT;
    // The borrowing rules: two LEFT panels in a row get the same x, since neither moves the gap.
    static const ScreenSide LEFT;
    static const ScreenSide RIGHT;
    static const ScreenSide TOP;
    static const ScreenSide BOTTOM;
    static const ScreenSide FILL;
    // The SAVE_PROP rules size the strip's thickness by the factor of the other axis, the one
    // along which the strip is stretched.
    static const ScreenSide LEFT_SAVE_PROP;
    static const ScreenSide BOTTOM_SAVE_PROP;
    static const ScreenSide TOP_SAVE_PROP;
    static const ScreenSide TOP_CUT_SAVE_PROP;
    static const ScreenSide BOTTOM_CUT_SAVE_PROP;

    // Places the panel within the bounds; NONE_CUT leaves it as it is.
    void apply(ScreenSidePanel& panel, Bounds& bounds, const ScreenScale& uiScale) const;

private:
    enum class Strip {
        None,
        Left,
        Top,
        Right,
        Bottom,
        Center,
        // From here on the values change the Bounds; those above only read it.
        AppendLeft,
        AppendTop,
        AppendRight,
        AppendBottom,
        AppendCenter
    };
    // The strip's size: a side of the panel's bounds times a factor of the UI scale.
    enum class Size { None, WidthByX, WidthByY, HeightByX, HeightByY };
    // Which factors the bounds' offsets are scaled by: (sX, sY), (sX, sX) or (sY, sY).
    enum class Offsets { Rect, SaveProp, Vertical };

    ScreenSide(std::string name, Strip strip, Size size, Offsets offsets, const Orientation* orientation)
        : EnumOf(std::move(name)), _strip(strip), _size(size), _offsets(offsets), _orientation(orientation) {}

    Strip _strip;
    Size _size;
    Offsets _offsets;
    // Null only for NONE_CUT. Otherwise it points to a static constant, so nothing is owned, and
    // taking the address does not depend on the order in which the constants are built.
    const Orientation* _orientation;
};

inline const ScreenSide ScreenSide::LEFT_CUT{"left_cut", Strip::AppendLeft, Size::WidthByX, Offsets::Rect,
                                             &Orientation::ORIENTATION_VERTICAL};
// After an earlier cut the strip's width is the whole right gap, but this orientation reads only
// the height, so the inner object still gets its width from sX.
inline const ScreenSide ScreenSide::RIGHT_CUT{"right_cut", Strip::AppendRight, Size::WidthByX, Offsets::Rect,
                                              &Orientation::ORIENTATION_VERTICAL};
inline const ScreenSide ScreenSide::TOP_CUT{"top_cut", Strip::AppendTop, Size::HeightByY, Offsets::Rect,
                                            &Orientation::ORIENTATION_HORIZONTAL};
inline const ScreenSide ScreenSide::BOTTOM_CUT{"bottom_cut", Strip::AppendBottom, Size::HeightByY,
                                               Offsets::Rect, &Orientation::ORIENTATION_HORIZONTAL};
// Takes no part in the layout: no strip, no size and no change to the gaps.
inline const ScreenSide ScreenSide::NONE_CUT{"none_cut", Strip::None, Size::None, Offsets::Rect, nullptr};
inline const ScreenSide ScreenSide::FILL_CUT{"fill_cut", Strip::AppendCenter, Size::None, Offsets::Rect,
                                             &Orientation::ORIENTATION_BOTH};
inline const ScreenSide ScreenSide::LEFT{"left", Strip::Left, Size::WidthByX, Offsets::Rect,
                                         &Orientation::ORIENTATION_VERTICAL};
inline const ScreenSide ScreenSide::RIGHT{"right", Strip::Right, Size::WidthByX, Offsets::Rect,
                                          &Orientation::ORIENTATION_VERTICAL};
inline const ScreenSide ScreenSide::TOP{"top", Strip::Top, Size::HeightByY, Offsets::Rect,
                                        &Orientation::ORIENTATION_HORIZONTAL};
// The strip lies against the screen's bottom edge even after a bottom cut, so it can overlap the
// panel that made the cut.
inline const ScreenSide ScreenSide::BOTTOM{"bottom", Strip::Bottom, Size::HeightByY, Offsets::Rect,
                                           &Orientation::ORIENTATION_HORIZONTAL};
inline const ScreenSide ScreenSide::FILL{"fill", Strip::Center, Size::None, Offsets::Rect,
                                         &Orientation::ORIENTATION_BOTH};
// The factor sY is used for the width, the offsets and the inner object's scaleX alike: bounds 200
// wide at sY 2 take a strip of 400.
inline const ScreenSide ScreenSide::LEFT_SAVE_PROP{"left_save_prop", Strip::Left, Size::WidthByY,
                                                   Offsets::Vertical,
                                                   &Orientation::ORIENTATION_VERTICAL_SAVE_PROP};
inline const ScreenSide ScreenSide::BOTTOM_SAVE_PROP{"bottom_save_prop", Strip::Bottom, Size::HeightByX,
                                                     Offsets::SaveProp,
                                                     &Orientation::ORIENTATION_HORIZONTAL_SAVE_PROP};
inline const ScreenSide ScreenSide::TOP_SAVE_PROP{"top_save_prop", Strip::Top, Size::HeightByX,
                                                  Offsets::SaveProp,
                                                  &Orientation::ORIENTATION_HORIZONTAL_SAVE_PROP};
// Here sX decides how much height is lost to later panels: bounds 80 high at sX 1.5 cut 120,
// whatever sY is.
inline const ScreenSide ScreenSide::TOP_CUT_SAVE_PROP{"top_cut_save_prop", Strip::AppendTop, Size::HeightByX,
                                                      Offsets::SaveProp,
                                                      &Orientation::ORIENTATION_HORIZONTAL_SAVE_PROP};
inline const ScreenSide ScreenSide::BOTTOM_CUT_SAVE_PROP{"bottom_cut_save_prop", Strip::AppendBottom,
                                                         Size::HeightByX, Offsets::SaveProp,
                                                         &Orientation::ORIENTATION_HORIZONTAL_SAVE_PROP};

}  // namespace game
