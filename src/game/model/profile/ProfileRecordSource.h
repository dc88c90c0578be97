#pragma once

#include <vector>

#include "game/model/dataStorage/DataSource.h"
#include "game/model/dataStorage/table/DataTableType.h"

namespace game {

// The player's one profile record: table "profile", location ["me"].
class ProfileRecordSource final : public DataSource {
public:
    const DataTableType& dataStorageTable() const override { return DataTableType::USER_PROFILE; }
    std::vector<platform::core::Value> dataStorageLocation() const override { return {"me"}; }
};

}  // namespace game
