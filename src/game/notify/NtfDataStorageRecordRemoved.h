#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class TableRecord;

// A record's row has been removed; the payload is the record.
class NtfDataStorageRecordRemoved final
    : public Ntf<NtfDataStorageRecordRemoved, std::shared_ptr<TableRecord>> {};

}  // namespace game
