#pragma once

#include "game/notify/Ntf.h"

namespace game {

// The pack download starts: the bytes it will fetch.
class NtfDataStorageRequestedFileSize final : public Ntf<NtfDataStorageRequestedFileSize, double> {};

}  // namespace game
