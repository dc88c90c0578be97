#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/sideQuests/SideQuestAsset.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"

namespace game {

class DataStorage;
class RepeatedQuestTableRecord;

// A side quest that starts again in a fresh room each time it is done. A paid one runs
// only in rooms whose skill level asks for keys, an unpaid one only in rooms that ask
// for none.
//
// As an actor it keeps the room and collection item of its current run in its record
// [quest id] of the table "repeated_quest"; `room` and `collectionItem` are used only
// after `register_()`.
class RepeatedQuestAsset : public SideQuestAsset, public IActor, public DataSource {
public:
    RepeatedQuestAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                       const Location& locationPrefix = {}, const Arguments& customArgs = Value());
    ~RepeatedQuestAsset() override;

    bool isPaidRoom() const { return _isPaidRoom; }

    void inject(platform::mvc::Injector& in);
    // Fetches the record from the data storage and creates it when it does not exist yet.
    void register_() override;
    void remove() override {}

    const DataTableType& dataStorageTable() const override;
    std::vector<Value> dataStorageLocation() const override;

    // The room of the current run; "" between runs.
    std::string room() const;
    void setRoom(const std::string& value);
    // The item the current run gives on completion; "" when none.
    std::string collectionItem() const;
    void setCollectionItem(const std::string& value);

private:
    // The record; fails before `register_()`.
    RepeatedQuestTableRecord& record() const;

    bool _isPaidRoom;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<RepeatedQuestTableRecord> _record;
};

}  // namespace game
