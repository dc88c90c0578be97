#pragma once

#include <cstdint>
#include <string>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "platform/core/Value.h"

namespace game {

class DataTableType;

// One row of a record table, read and written by column name. A record holds no copy of
// the values: every read and write goes to the row in the local store, so any number of
// records of one row read the same values.
class TableRecord : public INotifyPropertyChanged {
public:
    using Value = platform::core::Value;

    virtual const std::string& PK() const = 0;
    virtual const DataTableType& table() const = 0;
    virtual bool isExists() const = 0;
    virtual bool needSendStatistics() const = 0;

    // Creates the row with every default; false (and nothing done) when it exists.
    virtual bool createRecord() = 0;
    // Removes the row; false when there is none.
    virtual bool deleteRecord() = 0;
    // Writes a column from the server's progress: creates a bare row when there is none,
    // never logs.
    virtual void setValueFromServer(const std::string& column, const Value& value) = 0;

    virtual Value getValue(const std::string& column) const = 0;
    virtual void setValue(const std::string& column, const Value& value) = 0;

    virtual bool getBool(const std::string& column) const = 0;
    virtual void setBool(const std::string& column, bool value) = 0;
    virtual int32_t getInt(const std::string& column) const = 0;
    virtual void setInt(const std::string& column, int32_t value) = 0;
    virtual double getNumber(const std::string& column) const = 0;
    virtual void setNumber(const std::string& column, double value) = 0;
    virtual std::string getString(const std::string& column) const = 0;
    virtual void setString(const std::string& column, const std::string& value) = 0;
};

}  // namespace game
