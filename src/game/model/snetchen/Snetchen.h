#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class CaseProfile;
class DataStorage;
class NtfQuestCompleted;
class NtfQuestStarted;
class Quest;
class SnetchenAsset;
class SnetchenTableRecord;

// One exchange point of the map while the map shows it: whether it is open, kept in its
// record of the table "snatchen" (key: its id). The quest event its configuration names
// (a story quest starting or completed) opens it, also one that happened before the point
// was made; an opening is stored and announced as the property "active".
class Snetchen : public IActor, public DataSource, public INotifyPropertyChanged {
public:
    static inline const std::string ACTIVE = "active";

    explicit Snetchen(std::shared_ptr<SnetchenAsset> snetchenAsset);
    ~Snetchen() override;

    void inject(platform::mvc::Injector& in);
    // Takes the record, creating it when missing, and starts hearing quest events.
    void register_() override;
    void remove() override;

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override;
    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

    std::string id() const;
    const std::shared_ptr<SnetchenAsset>& snetchenAsset() const { return _snetchenAsset; }
    bool active() const;
    void setActive(bool value);

private:
    void onQuest(const std::shared_ptr<Quest>& quest, bool completed);
    void catchUp();

    std::shared_ptr<SnetchenAsset> _snetchenAsset;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<NtfQuestStarted> _ntfQuestStarted;
    std::shared_ptr<NtfQuestCompleted> _ntfQuestCompleted;
    // The current case, when one is loaded: an opening quest may be under way already.
    std::shared_ptr<CaseProfile> _caseProfile;
    std::shared_ptr<SnetchenTableRecord> _record;
    std::vector<platform::mvc::ScopedConnection> _listening;
    PropertyChangedSignal _propertyChanged;
};

}  // namespace game
