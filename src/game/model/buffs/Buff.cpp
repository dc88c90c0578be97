/*
 * Works out a buff's remaining time from its definition, its start and the clock, and ties the
 * buff to its stored record. Times are in milliseconds. The record methods do nothing, or give an
 * empty parent, until connect has run.
 */
#include "game/model/buffs/Buff.h"

#include <cmath>
#include <utility>

#include "game/asset/common/buffs/BuffAsset.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/BuffTableRecord.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "platform/core/Clock.h"

namespace game {

Buff::Buff(std::shared_ptr<BuffAsset> asset, double startTime, const platform::core::Clock& clock)
    : _asset(std::move(asset)), _startTime(startTime), _clock(clock) {}

std::string Buff::name() const {
    return _asset->name().value_or("none");
}
const std::string& Buff::description() const {
    return _asset->description();
}
const std::string& Buff::type() const {
    return _asset->type();
}
const std::string& Buff::icon() const {
    return _asset->icon();
}
const std::string& Buff::buffClass() const {
    return _asset->buffClass();
}
const std::string& Buff::gemIcon() const {
    return _asset->gemImageSrc();
}
double Buff::power() const {
    return _asset->power();
}
bool Buff::endless() const {
    return _asset->endless();
}

double Buff::duration() const {
    // The definition counts in hours: 2 gives 7,200,000 ms.
    return _asset->duration() * HOUR_MS;
}

double Buff::buffWorkTime() const {
    return static_cast<double>(_clock.nowMs()) - _startTime;
}

double Buff::buffRemainingTime() const {
    return duration() - buffWorkTime();
}

bool Buff::activity() {
    // Read once, so listeners and the caller get the same figure. With exactly 1000 ms left the
    // result is already false; with 1001 it is true.
    const double remaining = buffRemainingTime();
    _propertyChanged.dispatch(this, "buffRemainingTime", platform::core::Value(remaining));
    return remaining > ACTIVITY_MARGIN_MS;
}

std::string Buff::parent() const {
    return _record && _record->isExists() ? _record->parent() : "";
}

void Buff::setParent(const std::string& value) {
    if (_record) _record->setParent(value);
}

// The start is whole milliseconds of the device clock.
std::string Buff::recordKey() const {
    // Converted to an integer first, since to_string of a double would add decimals: a start of
    // 1500 must end the key as "1500", not "1500.000000".
    return name() + std::to_string(static_cast<int64_t>(std::llround(_startTime)));
}

const DataTableType& Buff::dataStorageTable() const {
    return DataTableType::BUFF;
}

void Buff::connect(DataStorage& storage) {
    _record = std::static_pointer_cast<BuffTableRecord>(storage.getRecord(*this));
    // A restored buff stops here, which keeps its stored columns, such as the parent, as they
    // were.
    if (_record->isExists()) return;
    _record->createRecord();
    _record->setBuffName(name());
    _record->setStartTime(_startTime);
}

void Buff::removeRecord() {
    if (_record && _record->isExists()) _record->deleteRecord();
}

}  // namespace game
