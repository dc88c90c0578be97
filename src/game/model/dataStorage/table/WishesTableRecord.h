#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "wish".
class WishesTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    std::string itemID() const;
    void setItemID(const std::string& value);

    // A wish starts as an empty row: no defaults, so `itemID` reads "undefined" until set.
    bool createRecord() override;
};

}  // namespace game
