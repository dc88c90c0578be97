#pragma once

#include <cstdint>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"

namespace game {

// The play controller of the room being played, as the rest of the game sees it: its
// search progress (found of all to find) and the number of queued items on show. The
// controller of a mode is made through this interface, so it is injected through it.
class RoomController : public IActor, public INotifyPropertyChanged {
public:
    virtual void inject(platform::mvc::Injector& in) = 0;
    virtual int32_t searchProgressValue() const = 0;
    virtual int32_t searchProgressMaximim() const = 0;
    // How many queued items form the search list at once.
    virtual int32_t stackItemsCount() const = 0;
};

}  // namespace game
