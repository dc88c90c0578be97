#pragma once

#include <memory>
#include <string>

#include "game/notify/Ntf.h"
#include "platform/core/Value.h"

namespace game {

class TableRecord;

// A column of a record was written, changed or not: the record, the column, the value.
class NtfDataStorageRecordUpdate final : public Ntf<NtfDataStorageRecordUpdate, std::shared_ptr<TableRecord>,
                                                    std::string, platform::core::Value> {};

}  // namespace game
