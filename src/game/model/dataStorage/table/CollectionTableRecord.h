#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "collection".
class CollectionTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    bool collected() const;
    void setCollected(bool value);
};

}  // namespace game
