#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecord.h"
#include "game/model/dataStorage/table/TableSource.h"
#include "platform/mvc/Injector.h"

namespace game {

class NtfDataStorageRecordAdded;
class NtfDataStorageRecordRemoved;
class NtfDataStorageRecordUpdate;

// The record over one row of a table entry; the base of every record class. Built by the
// table type only, over (table source, type, key values). The three record notifications
// come by injection: a record taken straight from a table has none, so its writes tell
// nobody (they still reach disk with the next flush).
class TableRecordImpl : public TableRecord, public std::enable_shared_from_this<TableRecordImpl> {
public:
    TableRecordImpl(TableSource tableSource, const DataTableType& type, const std::vector<Value>& location);
    TableRecordImpl(const TableRecordImpl&) = delete;
    TableRecordImpl& operator=(const TableRecordImpl&) = delete;

    void inject(platform::mvc::Injector& in);

    const std::string& PK() const override { return _pk; }
    const DataTableType& table() const override { return _type; }
    bool isExists() const override;
    bool needSendStatistics() const override { return _needSendStatistics; }
    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }
    // The table's entry, handed out (the store watches it from then on).
    Value tableSource() const { return _source.handOut(); }

    bool createRecord() override;
    bool deleteRecord() override;
    void setValueFromServer(const std::string& column, const Value& value) override;
    Value getValue(const std::string& column) const override;
    void setValue(const std::string& column, const Value& value) override;

    bool getBool(const std::string& column) const override;
    void setBool(const std::string& column, bool value) override { setValue(column, Value(value)); }
    int32_t getInt(const std::string& column) const override;
    void setInt(const std::string& column, int32_t value) override { setValue(column, Value(value)); }
    double getNumber(const std::string& column) const override;
    void setNumber(const std::string& column, double value) override { setValue(column, Value(value)); }
    std::string getString(const std::string& column) const override;
    void setString(const std::string& column, const std::string& value) override {
        setValue(column, Value(value));
    }

    // Whether a write of `next` over `previous` changes the column: absent and null are
    // alike, numbers compare by value, a boolean, numeric text or date against a number by
    // its number, texts by content, lists, objects and dates only when they are the same.
    static bool isSameValue(const Value& previous, const Value& next);

protected:
    const TableSource& source() const { return _source; }
    // A column that counts something: its number when it is a whole 32-bit one, else 0.
    int32_t getWholeInt(const std::string& column) const;
    // For record classes that create their row themselves.
    void putEmptyRow();
    void dispatchAdded();

private:
    const Value& row() const;
    void write(const std::string& column, const Value& value, bool log);

    TableSource _source;
    const DataTableType& _type;
    std::string _pk;
    bool _needSendStatistics = true;
    PropertyChangedSignal _propertyChanged;
    std::shared_ptr<NtfDataStorageRecordAdded> _added;
    std::shared_ptr<NtfDataStorageRecordRemoved> _removed;
    std::shared_ptr<NtfDataStorageRecordUpdate> _update;
};

}  // namespace game
