#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/model/dataStorage/DataStorage.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"

namespace platform::runtime {
class LocalStore;
}

namespace game {

class DataStorageTableImpl;
class NtfDataStorageRecordAdded;
class NtfDataStorageRecordRemoved;
class NtfDataStorageRecordUpdate;

// The data storage without its store: readiness, the table objects by type, and the
// three record handlers that a concrete storage supplies.
class AbstractDataStorage : public DataStorage, public IService {
public:
    void inject(platform::mvc::Injector& in);

    bool dataStorageReady() const override { return _ready; }
    bool triggerValue() const override { return _ready; }
    TriggerSignal& triggerSignal() override { return _signal; }

    std::shared_ptr<DataStorageTable> getTable(const DataTableType& tableType) override;
    std::shared_ptr<TableRecord> getRecord(const DataSource& source) override;

protected:
    virtual void onRecordAdded(const std::shared_ptr<TableRecord>& record);
    virtual void onRecordRemoved(const std::shared_ptr<TableRecord>& record);
    virtual void onRecordUpdate(const std::shared_ptr<TableRecord>& record, const std::string& column,
                                const platform::core::Value& value);
    // Marks the storage ready and fires the trigger, once.
    void complete();

    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<NtfDataStorageRecordAdded> _recordAdded;
    std::shared_ptr<NtfDataStorageRecordRemoved> _recordRemoved;
    std::shared_ptr<NtfDataStorageRecordUpdate> _recordUpdate;
    // The table data: the local store whose top-level entries are the tables.
    std::shared_ptr<platform::runtime::LocalStore> _tableData;

private:
    bool _ready = false;
    TriggerSignal _signal;
    std::map<const DataTableType*, std::shared_ptr<DataStorageTableImpl>> _tables;
};

}  // namespace game
