/*
 * Ties a repeated quest to a stored record that holds the state of its current run. The calls must
 * come in order: inject supplies the data storage, register_ uses it to fetch the record, and only
 * then do the room and collection accessors work, since all four go through record().
 */
#include "game/asset/common/sideQuests/RepeatedQuestAsset.h"

#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/RepeatedQuestTableRecord.h"
#include "platform/core/Error.h"

namespace game {

RepeatedQuestAsset::RepeatedQuestAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                       const Location& locationPrefix, const Arguments& customArgs)
    : SideQuestAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _isPaidRoom(getFirstBool("paid", false)) {}

RepeatedQuestAsset::~RepeatedQuestAsset() = default;

void RepeatedQuestAsset::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage);
}

void RepeatedQuestAsset::register_() {
    // Fails with the quest's id when inject has not supplied the storage, before the pointer is
    // used.
    if (!_dataStorage)
        throw platform::core::Error("Repeated quest " + id().value_or("") + " has no data storage");
    // The cast gives null for a record of another type as well as for none, and the check below
    // turns both into an error.
    _record = std::dynamic_pointer_cast<RepeatedQuestTableRecord>(_dataStorage->getRecord(*this));
    if (!_record)
        throw platform::core::Error("Repeated quest " + id().value_or("") + " got no repeated-quest record");
    // Creating only when absent keeps the room and item of a run that is already stored.
    if (!_record->isExists()) _record->createRecord();
}

const DataTableType& RepeatedQuestAsset::dataStorageTable() const {
    return DataTableType::REPEATED_QUEST;
}

std::vector<platform::core::Value> RepeatedQuestAsset::dataStorageLocation() const {
    // A quest without an id gives a null key, not an empty location.
    return {id() ? Value(*id()) : Value::null()};
}

RepeatedQuestTableRecord& RepeatedQuestAsset::record() const {
    if (!_record) throw platform::core::Error("Repeated quest " + id().value_or("") + " is not registered");
    return *_record;
}

std::string RepeatedQuestAsset::room() const {
    return record().roomId();
}
void RepeatedQuestAsset::setRoom(const std::string& value) {
    record().setRoomId(value);
}
std::string RepeatedQuestAsset::collectionItem() const {
    return record().collectionItem();
}
void RepeatedQuestAsset::setCollectionItem(const std::string& value) {
    record().setCollectionItem(value);
}

}  // namespace game
