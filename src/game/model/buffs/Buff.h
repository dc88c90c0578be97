#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/model/dataStorage/DataSource.h"

namespace platform::core {
class Clock;
}

namespace game {

class BuffAsset;
class BuffTableRecord;
class DataStorage;

// One active buff: its definition and its start on the device clock, kept as a record of
// the table "buff" whose key is the definition's name followed by the start's digits.
class Buff : public INotifyPropertyChanged, public DataSource {
public:
    static constexpr double HOUR_MS = 1000.0 * 60 * 60;
    // A buff with this much time left, or less, is over.
    static constexpr double ACTIVITY_MARGIN_MS = 1000;

    Buff(std::shared_ptr<BuffAsset> asset, double startTime, const platform::core::Clock& clock);

    const std::shared_ptr<BuffAsset>& asset() const { return _asset; }
    std::string name() const;
    const std::string& description() const;
    const std::string& type() const;
    const std::string& icon() const;
    const std::string& buffClass() const;
    const std::string& gemIcon() const;
    double power() const;
    bool endless() const;
    double startTime() const { return _startTime; }
    bool activated() const { return _activated; }
    void setActivated(bool value) { _activated = value; }
    // Brought back from its record at load rather than started now.
    bool restored() const { return _restored; }
    void setRestored() { _restored = true; }

    // The definition's hours in ms; a definition without one gives minus an hour.
    double duration() const;
    double buffWorkTime() const;
    // Negative once the time is over.
    double buffRemainingTime() const;
    // More than a second left; each reading announces "buffRemainingTime".
    bool activity();

    // The record's "parent" column ("" while there is no record).
    std::string parent() const;
    void setParent(const std::string& value);

    std::string recordKey() const;
    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override { return {recordKey()}; }

    // Takes the record; one that does not exist yet is made with the defaults, then its
    // name and start are written (logged in the case open at that moment).
    void connect(DataStorage& storage);
    // Deletes the record if it exists.
    void removeRecord();

    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

private:
    std::shared_ptr<BuffAsset> _asset;
    double _startTime;
    const platform::core::Clock& _clock;
    bool _activated = true;
    bool _restored = false;
    std::shared_ptr<BuffTableRecord> _record;
    PropertyChangedSignal _propertyChanged;
};

}  // namespace game
