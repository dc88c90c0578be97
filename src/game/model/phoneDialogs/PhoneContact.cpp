/*
 * Backs one contact's chat with its configuration asset for the messages and a storage record for
 * the completed flag. register_() fetches the record by handing the contact itself to the storage,
 * which inject() must have filled in before; dataStorageTable() and dataStorageLocation() describe
 * where that record belongs. The walk through the messages needs the asset alone, whereas
 * setCompleted() needs the registration.
 */
#include "game/model/phoneDialogs/PhoneContact.h"

#include "game/asset/common/phoneDialogs/PhoneContactAsset.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/PhoneDialogTableRecord.h"
#include "platform/core/Error.h"

namespace game {

PhoneContact::PhoneContact(std::shared_ptr<PhoneContactAsset> contactAsset)
    : _asset(std::move(contactAsset)) {
    if (!_asset) throw platform::core::Error("a phone contact needs its configuration record");
}

PhoneContact::~PhoneContact() = default;

void PhoneContact::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage);
}

void PhoneContact::register_() {
    // The cast is unchecked: it relies on the table named by dataStorageTable() holding records of
    // this type.
    _record = std::static_pointer_cast<PhoneDialogTableRecord>(_dataStorage->getRecord(*this));
    _record->createRecord();
}

const DataTableType& PhoneContact::dataStorageTable() const {
    return DataTableType::PHONE_DIALOG;
}

std::vector<platform::core::Value> PhoneContact::dataStorageLocation() const {
    return {name()};
}

std::string PhoneContact::name() const {
    return _asset->id().value_or("");
}

std::shared_ptr<PhoneMessageAsset> PhoneContact::firstMessage() const {
    return _asset->messages()->getFirst();
}

std::shared_ptr<PhoneMessageAsset> PhoneContact::nextMessage(const AnswerAsset* answer) const {
    if (!answer) return firstMessage();
    return _asset->messages()->nextMessage(*answer);
}

// Answers false before registration, where setCompleted() fails instead.
bool PhoneContact::completed() const {
    return _record && _record->completed();
}

void PhoneContact::setCompleted(bool value) {
    if (!_record) throw platform::core::Error("the phone contact " + name() + " is not registered");
    platform::core::Value args = platform::core::Value::object();
    args.set("phone_dialog_id", name());
    // Has to be a named variable: it lives to the end of the method, so the write below falls
    // within the case, while a temporary would be gone before it.
    const Statistics::Case changed(StatisticsEvent(StatisticsEventType::PHONE_DIALOG_COMPLETED, args));
    _record->setCompleted(value);
}

}  // namespace game
