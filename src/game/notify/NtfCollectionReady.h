#pragma once

#include <string>

#include "game/notify/Ntf.h"

namespace game {

// The collections window is about to open for an active collection task's collection; the payload
// is its id.
class NtfCollectionReady final : public Ntf<NtfCollectionReady, std::string> {};

}  // namespace game
