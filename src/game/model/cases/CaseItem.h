#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/dataStorage/DataSource.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"

namespace game {

class CaseAsset;
class CaseState;
class CaseTableRecord;
class DataStorage;

// A case's hold on its record of the table "case" (key: the case's name). The record is
// made, with the state "", as soon as the holder is injected; registering it again
// changes nothing.
class CaseItem : public IActor, public DataSource {
public:
    explicit CaseItem(std::shared_ptr<CaseAsset> caseAsset);
    ~CaseItem() override;

    void inject(platform::mvc::Injector& in);
    void postConstruct() { register_(); }
    void register_() override;
    void remove() override {}

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override;

    const std::shared_ptr<CaseAsset>& caseAsset() const { return _caseAsset; }
    std::string name() const;
    // The record exists and is "active".
    bool isActive() const;
    const CaseState& state() const;
    void setState(const CaseState& state);

private:
    std::shared_ptr<CaseAsset> _caseAsset;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<CaseTableRecord> _record;
};

}  // namespace game
