#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/utils/Enum.h"

namespace platform::display {
class DisplayObject;
}

namespace game {
class KeyframeClip;
}

namespace game::keyframeData {

class IResizebleUIItem;

// How a scaling panel of the older UI-item layer fits its row of children to a size.
// FILL lays the children out left to right with the gap, gives the resizable ones what
// the others leave of the width, in equal whole shares, and lays the row out again;
// NO_SCALE leaves them alone.
class UIIPanelScale final : public EnumOf<UIIPanelScale> {
public:
    static const UIIPanelScale FILL;
    static const UIIPanelScale NO_SCALE;

    // `sortedChilds` are the target's children from left to right; their items are found
    // through `clip`.
    void apply(const KeyframeClip& clip, const IResizebleUIItem& target,
               const std::vector<std::shared_ptr<platform::display::DisplayObject>>& sortedChilds,
               float width, float height, int gap) const;

private:
    using EnumOf::EnumOf;
};

inline const UIIPanelScale UIIPanelScale::FILL{"fill"};
inline const UIIPanelScale UIIPanelScale::NO_SCALE{"no_scale", 1};

}  // namespace game::keyframeData
