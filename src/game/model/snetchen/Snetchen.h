#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class CaseProfile;
class CasesList;
class DataStorage;
class NtfQuestCompleted;
class NtfQuestStarted;
class Quest;
class RepeatedQuestConfigs;
class SnetchenAsset;
class SnetchenTableRecord;

// One exchange point of the map while the map shows it: whether it is open, kept in its
// record of the table "snatchen" (key: its id, made off when missing).
//
// The point's trigger names a story quest and a status ("started" or "completed"); that
// event of the named quest, or of any later story quest, opens the point, and so does a
// start of the repeated quest while it runs in the room the repeated-quest settings tie
// to the point. Only the completion of that repeated quest closes it again, unless the
// trigger still holds then (the named quest completed, or in progress for "started").
// Side quests change nothing. An opening that happened while no map was shown is caught
// up when the map makes the point.
class Snetchen : public IActor, public DataSource, public INotifyPropertyChanged {
public:
    static inline const std::string ACTIVE = "active";
    static inline const std::string STARTED = "started";
    static inline const std::string COMPLETED = "completed";

    // The order of a quest name: "2.5" is 2.05, "2.10" is 2.1, a name without a dot n is
    // 1 + n / 100 ("7" is 1.07); NaN for a name that is no number.
    static double questNumber(std::string_view name);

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
    // Stores and announces a new value; the current one again writes and sends nothing.
    void activate(bool value);

private:
    void onQuestStarted(const std::shared_ptr<Quest>& quest);
    void onQuestCompleted(const std::shared_ptr<Quest>& quest);
    // Whether the quest is the repeated quest running in this point's room.
    bool isMyRepeatedQuest(const Quest& quest) const;
    bool triggerIs(const std::string& status) const;
    // Whether the main quest stands at or past the trigger's quest.
    bool reachesTrigger(const Quest& quest) const;
    // Whether the trigger's quest is completed ("completed") or in progress ("started").
    bool triggerHolds() const;
    void catchUp();

    std::shared_ptr<SnetchenAsset> _snetchenAsset;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<NtfQuestStarted> _ntfQuestStarted;
    std::shared_ptr<NtfQuestCompleted> _ntfQuestCompleted;
    // The current case, when one is loaded: an opening quest may be under way already.
    std::shared_ptr<CaseProfile> _caseProfile;
    std::shared_ptr<CasesList> _casesList;
    std::shared_ptr<RepeatedQuestConfigs> _repeatedConfigs;
    std::shared_ptr<SnetchenTableRecord> _record;
    std::vector<platform::mvc::ScopedConnection> _listening;
    PropertyChangedSignal _propertyChanged;
};

}  // namespace game
