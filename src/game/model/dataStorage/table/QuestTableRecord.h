#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "quest" and "side_quest".
class QuestTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    std::string state() const;
    void setState(const std::string& value);
    double questStartTime() const;
    void setQuestStartTime(double value);
};

}  // namespace game
