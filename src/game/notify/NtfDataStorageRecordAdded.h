#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class TableRecord;

// A record's row has been created with its defaults; the payload is the record.
class NtfDataStorageRecordAdded final : public Ntf<NtfDataStorageRecordAdded, std::shared_ptr<TableRecord>> {
};

}  // namespace game
