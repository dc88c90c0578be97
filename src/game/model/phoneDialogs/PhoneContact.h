#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/dataStorage/DataSource.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"

namespace game {

class AnswerAsset;
class DataStorage;
class PhoneContactAsset;
class PhoneDialogTableRecord;
class PhoneMessageAsset;

// One story contact's chat: walks the contact's chain of messages and answers, and owns
// the contact's record in the table "contact_dialog" (key: the contact's name), made
// with its defaults when the contact first registers. Nothing of a chat's walk is kept.
class PhoneContact : public IActor, public DataSource {
public:
    explicit PhoneContact(std::shared_ptr<PhoneContactAsset> contactAsset);
    ~PhoneContact() override;

    void inject(platform::mvc::Injector& in);
    // Takes the contact's record, creating it when missing.
    void register_() override;
    void remove() override {}

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override;

    const std::shared_ptr<PhoneContactAsset>& asset() const { return _asset; }
    // The contact's name: the middle part of its text keys and the key of its record.
    std::string name() const;
    // Where the chat starts; none for a contact without messages.
    std::shared_ptr<PhoneMessageAsset> firstMessage() const;
    // Without an answer the first message; with one, the message its "next" names, or none
    // when it names none of this contact's messages.
    std::shared_ptr<PhoneMessageAsset> nextMessage(const AnswerAsset* answer = nullptr) const;

    bool completed() const;
    // Stored in a change-log case of its own ("phone_dialog_completed").
    void setCompleted(bool value);

private:
    std::shared_ptr<PhoneContactAsset> _asset;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<PhoneDialogTableRecord> _record;
};

}  // namespace game
