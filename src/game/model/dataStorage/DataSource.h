#pragma once

#include <vector>

#include "platform/core/Value.h"

namespace game {

class DataTableType;

// Whatever names one record: its table and its primary-key values, in the order of the
// table's key columns. Game models that own a record implement it.
class DataSource {
public:
    virtual ~DataSource() = default;
    virtual const DataTableType& dataStorageTable() const = 0;
    virtual std::vector<platform::core::Value> dataStorageLocation() const = 0;
};

}  // namespace game
