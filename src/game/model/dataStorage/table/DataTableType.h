#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/utils/Enum.h"
#include "platform/core/Value.h"

namespace platform::core {
class Random;
}

namespace game {

class TableRecord;
class TableRecordImpl;
class TableSource;

// The record tables of the player's progress: each with its name (the key of its entry
// in the local store, the table name in the change log and in the server's progress),
// its record class, its primary-key columns and its declared columns with defaults.
//
// Defaults are set up once per process (`setUp`): the date defaults are that moment, and
// the profile's talent is drawn then, the same for every profile created in the run.
class DataTableType final : public EnumOf<DataTableType> {
public:
    using Value = platform::core::Value;
    using RecordFactory = std::shared_ptr<TableRecordImpl> (*)(const TableSource&, const DataTableType&,
                                                               const std::vector<Value>&);
    struct Column {
        std::string name;
        Value defaultValue;
    };

    static const DataTableType USER_PROFILE;
    static const DataTableType USER_METRICS;
    static const DataTableType SPECIAL_OFFER;
    static const DataTableType TUTOR;
    static const DataTableType WISH;
    static const DataTableType CASE;
    static const DataTableType ROOM;
    static const DataTableType ROOM_BUFF;
    static const DataTableType ROOM_BUFF_FRIEND;
    static const DataTableType LOCATION;
    static const DataTableType QUEST;
    static const DataTableType SIDE_QUEST;
    static const DataTableType QUEST_TASK;
    static const DataTableType REPEATED_QUEST;
    static const DataTableType PUZZLE;
    static const DataTableType DIALOG;
    static const DataTableType PHONE_DIALOG;
    static const DataTableType INVENTORY;
    static const DataTableType BUFF;
    static const DataTableType COLLECTION;
    static const DataTableType RESEARCH;
    static const DataTableType DECOR;
    static const DataTableType SNETCHEN;
    static const DataTableType GAME_EVENT;

    // The talents a new profile may get.
    static const std::vector<std::string> TALENTS;

    // Fixes the defaults of this process: the set-up moment and the talent. Only the first
    // call counts.
    static void setUp(double nowMs, platform::core::Random& random);
    static bool isSetUp();
    static double setUpTime();
    static const std::vector<const DataTableType*>& all();

    std::vector<std::string> primaryKeys() const { return _primaryKeys; }
    // The key text: the values' text forms joined by ":"; "Wrong primarys" when the count
    // is not the count of key columns.
    std::string createPrimaryKeys(const std::vector<Value>& keys) const;
    // True, or the error "Столбец <column> не найден в таблице <name>".
    bool checkColumn(const std::string& column, const Value& value = Value()) const;
    bool checkColumnInTable(const std::string& column) const;
    // The declared columns with their defaults, in declaration order (after `setUp`).
    const std::vector<Column>& columns() const;

    std::shared_ptr<TableRecordImpl> createRecord(const TableSource& tableSource,
                                                  const std::vector<Value>& location) const;
    // Sets every declared column to its default through the record; logged as a case
    // "init_default_values" when the record sends statistics.
    void initByDefaultValues(TableRecord& record) const;

private:
    enum class Default { PLAIN, SET_UP_DATE, TALENT };
    struct Declared {
        std::string name;
        Value value;
        Default kind = Default::PLAIN;
    };
    static Declared setUpDate(std::string name) { return {std::move(name), Value(), Default::SET_UP_DATE}; }
    static Declared talent(std::string name) { return {std::move(name), Value(), Default::TALENT}; }

    DataTableType(std::string name, RecordFactory factory, std::vector<std::string> primaryKeys,
                  std::vector<Declared> columns);
    void addColumn(Declared column);

    RecordFactory _factory;
    std::vector<std::string> _primaryKeys;
    std::vector<Declared> _declared;
    mutable std::vector<Column> _columns;  // resolved by setUp
};

}  // namespace game
