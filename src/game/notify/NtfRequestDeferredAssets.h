#pragma once

#include "game/notify/Ntf.h"

namespace game {

// A case needs the packs held back from the first start: the game restarts to fetch them.
class NtfRequestDeferredAssets final : public Ntf<NtfRequestDeferredAssets> {};

}  // namespace game
