/*
 * Binds an interview asset to its dialog row. Injection comes first, because it fixes the case
 * name that forms the row key together with the asset's id. Registration then fetches the row, and
 * from there the completed flag is read from and written to that row alone, with no second copy
 * kept in the model.
 */
#include "game/model/interviews/Interview.h"

#include "game/asset/common/interviews/InterviewAsset.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/DialogTableRecord.h"
#include "platform/core/Error.h"

namespace game {

namespace {

platform::core::Value dialogArgs(const std::string& id) {
    platform::core::Value args = platform::core::Value::object();
    args.set("dialog_id", id);
    return args;
}

}  // namespace

Interview::Interview(std::shared_ptr<InterviewAsset> interviewAsset)
    : _interviewAsset(std::move(interviewAsset)) {}

Interview::~Interview() = default;

void Interview::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage);
    if (in.hasMapping<CaseProfile>()) _caseProfile = in.getInstance<CaseProfile>();
    if (!_caseProfile)
        throw platform::core::MessageError("Interview " + name() + ": no current case to keep it under");
    _caseName = _caseProfile->name();
}

void Interview::register_() {
    if (_registered) return;
    // Set before the row is touched, so a call that comes back in during the creation returns at
    // once.
    _registered = true;
    // The cast is unchecked: it relies on the DIALOG table handing out DialogTableRecord rows.
    _record = std::static_pointer_cast<DialogTableRecord>(_dataStorage->getRecord(*this));
    _record->createRecord();
    // Opened and closed at once: the row made above is no change of its own.
    if (name() == FIRST_INTERVIEW) {
        const Statistics::Case started(StatisticsEvent("dialog_started", dialogArgs(name())));
    }
}

void Interview::remove() {
    setCompleted(true);
}

const DataTableType& Interview::dataStorageTable() const {
    return DataTableType::DIALOG;
}

std::vector<platform::core::Value> Interview::dataStorageLocation() const {
    return {_caseName, name()};
}

std::string Interview::name() const {
    return _interviewAsset ? _interviewAsset->id().value_or("") : std::string();
}

bool Interview::sameRecord(const Interview& other) const {
    return _caseName == other._caseName && name() == other.name();
}

bool Interview::completed() const {
    return _record && _record->completed();
}

void Interview::setCompleted(bool value) {
    if (!_record)
        throw platform::core::MessageError("Interview " + name() + ": completed before it was injected");
    const Statistics::Case completing(StatisticsEvent("dialog_completed", dialogArgs(name())));
    _record->setCompleted(value);
    // The row is written before the listeners hear of it. shared_from_this() throws
    // std::bad_weak_ptr unless a shared_ptr already owns the interview.
    _completeSignal.dispatch(shared_from_this());
}

}  // namespace game
