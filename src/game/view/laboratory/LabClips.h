#pragma once

#include <string_view>

#include "platform/display/DisplayObjectContainer.h"

namespace game::labclips {

// The first object of that name below `parent`, depth first, as a `T`; none when there is
// none or it is no `T`. The laboratory's packs repeat child names ("image", "txt") inside
// their cells, so a cell is searched from the cell down.
template <class T = platform::display::DisplayObject>
T* find(const platform::display::DisplayObjectContainer* parent, std::string_view name) {
    if (!parent) return nullptr;
    if (auto* direct = parent->getChildByName(name)) return dynamic_cast<T*>(direct);
    for (int i = 0; i < parent->numChildren(); ++i) {
        const auto* inner =
            dynamic_cast<const platform::display::DisplayObjectContainer*>(parent->getChildAt(i).get());
        if (T* found = find<T>(inner, name)) return found;
    }
    return nullptr;
}

}  // namespace game::labclips
