/*
 * Ties a case asset to its row in the case table and reads or writes the case's state there; until
 * register_() has fetched the record, the state reads as EMPTY.
 */
#include "game/model/cases/CaseItem.h"

#include "game/asset/common/cases/CaseAsset.h"
#include "game/model/cases/CaseState.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/CaseTableRecord.h"
#include "game/model/dataStorage/table/DataTableType.h"

namespace game {

CaseItem::CaseItem(std::shared_ptr<CaseAsset> caseAsset) : _caseAsset(std::move(caseAsset)) {}

CaseItem::~CaseItem() = default;

void CaseItem::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage);
}

void CaseItem::register_() {
    // The record is looked up by this object's own table and location, so the cast holds only
    // while dataStorageTable() stays CASE.
    if (!_record) _record = std::static_pointer_cast<CaseTableRecord>(_dataStorage->getRecord(*this));
    _record->createRecord();
}

const DataTableType& CaseItem::dataStorageTable() const {
    return DataTableType::CASE;
}

std::vector<platform::core::Value> CaseItem::dataStorageLocation() const {
    return _caseAsset->location();
}

std::string CaseItem::name() const {
    return _caseAsset->id().value_or("");
}

bool CaseItem::isActive() const {
    return _record && _record->isExists() && &_record->status() == &CaseState::ACTIVE;
}

const CaseState& CaseItem::state() const {
    return _record && _record->isExists() ? _record->status() : CaseState::EMPTY;
}

void CaseItem::setState(const CaseState& state) {
    // Call only after register_(), which sets _record.
    _record->setStatus(state);
}

}  // namespace game
