#include "game/model/inventory/ItemsController.h"

#include "game/model/dataStorage/DataSource.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/TableRecord.h"

namespace game {

namespace {

class ItemSource final : public DataSource {
public:
    explicit ItemSource(std::string id) : _id(std::move(id)) {}
    const DataTableType& dataStorageTable() const override { return DataTableType::INVENTORY; }
    std::vector<platform::core::Value> dataStorageLocation() const override { return {_id}; }

private:
    std::string _id;
};

}  // namespace

void ItemsController::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage);
}

void ItemsController::addItem(const std::string& id, int count, bool) {
    if (id.empty() || count <= 0) return;
    const auto record = _dataStorage->getRecord(ItemSource(id));
    if (!record->isExists()) record->createRecord();
    record->setInt("amount", record->getInt("amount") + count);
}

int ItemsController::itemCount(const std::string& id) const {
    const auto record = _dataStorage->getRecord(ItemSource(id));
    return record->isExists() ? record->getInt("amount") : 0;
}

}  // namespace game
