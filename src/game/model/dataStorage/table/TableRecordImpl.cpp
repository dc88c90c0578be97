/*
 * Reads and writes one table row by column name, looking the row up by its key on each access. The
 * typed getters go through getValue, while writes end in write, which stores the value, marks the
 * row for the next flush, sends the update notification and, only when the value differs, the
 * property signal and statistics. createRecord and deleteRecord add and drop the row itself.
 * _needSendStatistics is the switch shared by createRecord and write that keeps the filling of a
 * new row out of the statistics.
 */
#include "game/model/dataStorage/table/TableRecordImpl.h"

#include <cmath>

#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/notify/NtfDataStorageRecordAdded.h"
#include "game/notify/NtfDataStorageRecordRemoved.h"
#include "game/notify/NtfDataStorageRecordUpdate.h"
#include "platform/core/Error.h"
#include "platform/core/ValueObject.h"

namespace game {

namespace {

// Absent or null in these columns reads -1: "not set yet", as the profile's currencies
// start before the player has any.
bool readsMinusOneWhenUnset(const std::string& column) {
    return column == "health" || column == "soft_currency" || column == "hard_currency";
}

}  // namespace

// The key text is built once here and stays fixed, so the same record object still addresses its
// row after a delete and a new create.
TableRecordImpl::TableRecordImpl(TableSource tableSource, const DataTableType& type,
                                 const std::vector<Value>& location)
    : _source(std::move(tableSource)), _type(type), _pk(type.createPrimaryKeys(location)) {}

void TableRecordImpl::inject(platform::mvc::Injector& in) {
    in.fill(_added, _removed, _update);
}

bool TableRecordImpl::isExists() const {
    return _source.rows().has(_pk);
}

// Throws when the row is absent or is not an object, so plain reads and writes need createRecord
// or a server write first.
const TableRecordImpl::Value& TableRecordImpl::row() const {
    const Value* found = _source.rows().find(_pk);
    if (!found || !found->isObject())
        throw platform::core::Error("Record " + _pk + " does not exist in table " + _type.name());
    return *found;
}

void TableRecordImpl::putEmptyRow() {
    _source.rows().asObject().set(_pk, Value::object());
    _source.markChanged(_pk);
}

// shared_from_this needs the record to be owned by a shared_ptr, which matters as soon as the
// notifications are injected.
void TableRecordImpl::dispatchAdded() {
    if (_added) _added->dispatch(shared_from_this());
}

bool TableRecordImpl::createRecord() {
    if (isExists()) return false;
    // While this is false, write skips the statistics. It stays false through dispatchAdded, so
    // writes that listeners make to this record during the notification are not logged either.
    _needSendStatistics = false;
    try {
        putEmptyRow();
        _type.initByDefaultValues(*this);
    } catch (...) {
        _needSendStatistics = true;
        throw;
    }
    dispatchAdded();
    _needSendStatistics = true;
    return true;
}

bool TableRecordImpl::deleteRecord() {
    if (!_source.rows().asObject().remove(_pk)) return false;
    // The row is already gone when the removal is announced, so a listener that reads a column
    // through this record gets the exception from row.
    _source.markChanged(_pk);
    if (_removed) _removed->dispatch(shared_from_this());
    return true;
}

TableRecordImpl::Value TableRecordImpl::getValue(const std::string& column) const {
    _type.checkColumn(column);
    const Value value = row().get(column);
    // A list or object in a column is handed out like any tree of the store.
    if (value.isList() || value.isObject() || value.isBytes()) _source.handOutRow(_pk);
    return value;
}

void TableRecordImpl::setValue(const std::string& column, const Value& value) {
    write(column, value, true);
}

void TableRecordImpl::setValueFromServer(const std::string& column, const Value& value) {
    // Checked before the row is made, so a column on which the check throws leaves no bare row
    // behind. A row made here sends no added notification, only the update from write.
    _type.checkColumn(column);
    if (!isExists()) putEmptyRow();
    write(column, value, false);
}

void TableRecordImpl::write(const std::string& column, const Value& value, bool log) {
    _type.checkColumn(column);
    const Value& target = row();
    // Taken before the set, since target is the live row and would afterwards give the new value.
    const Value previous = target.get(column);
    target.asObject().set(column, value);
    _source.markChanged(_pk);
    if (_update) _update->dispatch(shared_from_this(), column, value);
    // Writing 5 over 5 has already marked the row and sent the update by now, but sends no
    // property change and logs nothing.
    if (isSameValue(previous, value)) return;
    _propertyChanged.dispatch(this, column, value);
    if (log && _needSendStatistics) Statistics::addAction(StatisticsAction(_type.name(), _pk, column, value));
}

bool TableRecordImpl::getBool(const std::string& column) const {
    return getValue(column).toBoolean();
}

int32_t TableRecordImpl::getInt(const std::string& column) const {
    const Value value = getValue(column);
    // A missing "health" reads -1 while a stored 0 reads 0; other columns go straight to the
    // conversion.
    if (value.isNullish() && readsMinusOneWhenUnset(column)) return -1;
    return value.toInt32();
}

int32_t TableRecordImpl::getWholeInt(const std::string& column) const {
    const Value value = getValue(column);
    if (!value.isNumber()) return 0;
    const double n = value.asNumber();
    // 7 gives 7, while 2.5, 2147483648, NaN and the infinities give 0. The range test must come
    // before the cast, which is undefined for numbers outside 32 bits.
    return std::trunc(n) == n && n >= -2147483648.0 && n <= 2147483647.0 ? static_cast<int32_t>(n) : 0;
}

double TableRecordImpl::getNumber(const std::string& column) const {
    return getValue(column).toNumber();
}

std::string TableRecordImpl::getString(const std::string& column) const {
    return getValue(column).toText();
}

bool TableRecordImpl::isSameValue(const Value& previous, const Value& next) {
    using Kind = Value::Kind;
    // Null over an absent column is no change, but 0 over an absent column is one.
    if (previous.isNullish() || next.isNullish()) return previous.isNullish() && next.isNullish();
    const Kind a = previous.kind();
    const Kind b = next.kind();
    if (a == b) {
        switch (a) {
            case Kind::Boolean:
                return previous.asBoolean() == next.asBoolean();
            case Kind::Number:
                return previous.asNumber() == next.asNumber();
            case Kind::Text:
                return previous.asText() == next.asText();
            default:
                return previous.sameAs(next);  // dates, lists, objects, byte arrays: identity
        }
    }
    auto numeric = [](Kind k) { return k == Kind::Boolean || k == Kind::Text || k == Kind::Date; };
    if ((a == Kind::Number && numeric(b)) || (b == Kind::Number && numeric(a)))
        return previous.toNumber() == next.toNumber();
    return Value::looseEquals(previous, next);
}

}  // namespace game
