#pragma once

#include "game/model/binding/INotifyPropertyChanged.h"

namespace game {

class SuspendedTrigger;

// A room item as the list of items to find sees it. The room's controller sets
// `inStack` while the item is searched for (never for an item that is not visible) and
// announces "inStack" on every change; the list's renderer and the room's effects hold
// the suspension trigger while they animate the item.
class IPlayRoomItemInfo : public INotifyPropertyChanged {
public:
    virtual bool inStack() const = 0;
    virtual SuspendedTrigger& suspendTrigger() = 0;
};

}  // namespace game
