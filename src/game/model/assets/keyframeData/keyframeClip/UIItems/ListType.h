#pragma once

#include "game/asset/uiElements/ListType.h"

namespace game::keyframeData {

// The list boxes of the older UI-item layer know the same list kinds as those of the UI
// packs, "list" and "animatedList"; either makes a plain list, and an unknown name is LIST.
using ListType = game::ListType;

}  // namespace game::keyframeData
