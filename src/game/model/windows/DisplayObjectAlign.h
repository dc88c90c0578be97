#pragma once

#include "game/model/ScreenScale.h"
#include "game/model/windows/AlignedDisplayObject.h"
#include "game/utils/Enum.h"

namespace game {

// How an aligned object is scaled and placed on the screen rectangle. Every rule scales
// the object by the interface scale's horizontal factor on both axes (a window keeps its
// proportions), then moves it.
class DisplayObjectAlign final : public EnumOf<DisplayObjectAlign> {
public:
    static const DisplayObjectAlign CENTER;
    static const DisplayObjectAlign TOP_CENTER;
    static const DisplayObjectAlign BOTTOM_CENTER;
    static const DisplayObjectAlign NONE;
    static const DisplayObjectAlign FULL_SCREEN;

    void apply(AlignedDisplayObject& object, const platform::display::Rect& screen,
               const ScreenScale& uiScale) const;

private:
    using EnumOf::EnumOf;
};

inline const DisplayObjectAlign DisplayObjectAlign::CENTER{"center"};
inline const DisplayObjectAlign DisplayObjectAlign::TOP_CENTER{"top_center"};
inline const DisplayObjectAlign DisplayObjectAlign::BOTTOM_CENTER{"bottom_center"};
inline const DisplayObjectAlign DisplayObjectAlign::NONE{"none"};
inline const DisplayObjectAlign DisplayObjectAlign::FULL_SCREEN{"full_screen"};

}  // namespace game
