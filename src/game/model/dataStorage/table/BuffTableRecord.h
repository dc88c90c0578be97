/*
 * Gives a buff row typed accessors, with construction inherited from TableRecordImpl so the
 * table's factory can build it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "buff".
class BuffTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    std::string parent() const;
    void setParent(const std::string& value);
    std::string buffName() const;
    void setBuffName(const std::string& value);
    // A double, so values above 2147483647 fit.
    double startTime() const;
    void setStartTime(double value);
};

}  // namespace game
