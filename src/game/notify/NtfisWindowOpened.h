#pragma once

#include <memory>
#include <vector>

#include "game/notify/Ntf.h"

namespace game {

class IWindowDisplayParams;
class LocationType;

// Asks which windows are open over the location: listeners add their display parameters to the
// given list.
class NtfisWindowOpened final
    : public Ntf<NtfisWindowOpened, std::shared_ptr<std::vector<std::shared_ptr<IWindowDisplayParams>>>,
                 const LocationType*> {};

}  // namespace game
