#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "repeated_quest".
class RepeatedQuestTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    std::string roomId() const;
    void setRoomId(const std::string& value);
    std::string collectionItem() const;
    void setCollectionItem(const std::string& value);
};

}  // namespace game
