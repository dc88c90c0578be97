#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/model/dataStorage/DataSource.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Clock;
}

namespace game {

class DataStorage;
class NtfAddInAppItem;
class NtfPlayRoomSkillLevelUp;
class NtfQuestCompleted;
class SpecialOfferAsset;
class SpecialOfferTableRecord;
class UserMetricsTableRecord;

// One configured special offer and its stored record (table "special_offer", keyed by
// the offer's name). Its state lives in the two times of the record: fresh (both 0 or
// less), running (`end_time` -1) or ended (`start_time` -1). The offer decides when it
// should start, resume or end and reports it on its change signal; the manager decides
// whether it may run.
class SpecialOffer : public DataSource, public std::enable_shared_from_this<SpecialOffer> {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* RESUME = "resume";
    static constexpr const char* DEACTIVATE = "deactivate";
    // The case a "quest_complete" value names when it names none.
    static constexpr const char* DEFAULT_CASE = "case_1";

    using PropertyChangeSignal = platform::mvc::Signal<std::shared_ptr<SpecialOffer>, std::string>;

    explicit SpecialOffer(std::shared_ptr<SpecialOfferAsset> asset);
    ~SpecialOffer() override;

    // Fetches the stored record, made with its defaults when missing.
    void inject(platform::mvc::Injector& in);

    // A started run that has time left runs again ("resume"); one without ends silently.
    void checkForResume();
    // A fresh offer reports "activate" when its event has happened, or listens for it.
    void checkForActivate();
    // An ended offer whose cooldown has passed reports "activate".
    void checkForRestart();
    // Once a second: a running offer out of time ends in "special_offer_ended"; an ended
    // one whose cooldown has passed reports "activate".
    void updateTimer();
    // Starts the run now in "special_offer_started" and listens for its chest's credit.
    void activate();
    // One server order (`offer_id`, `reset_requirements`, `reset_date`).
    void resetByServer(const platform::core::Value& order);
    // An ended offer, ended before `dateMs`, becomes fresh; a running one started before it
    // runs its full time again from now. `buyed` stays.
    void reset(double dateMs);
    // Drops every listener and the change signal.
    void remove();

    const std::shared_ptr<SpecialOfferAsset>& asset() const { return _asset; }
    const std::shared_ptr<SpecialOfferTableRecord>& record() const { return _record; }
    // The configured name; "" for none.
    std::string name() const;
    bool active() const { return _active; }
    bool isFresh() const;
    double remainingTime() const;
    bool canRestart() const;
    double restartTime() const;
    bool showedInSession() const { return _showedInSession; }
    void setShowedInSession(bool value) { _showedInSession = value; }
    PropertyChangeSignal& propertyChangeSignal() { return _changed; }

    // The case and the quest a "quest_complete" value names. When the part before the
    // first "." is a case name ("case_" and more) it names the case and the rest the
    // quest ("case_1.1.4": quest "1.4"... of "case_1"); any other value, dotted or not,
    // is a quest of "case_1" ("1.2"). Start-up and play match by this one rule.
    static std::pair<std::string, std::string> questOf(const std::string& value);

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override;

private:
    double now() const;
    double cooldown() const;
    void report(const char* reason);
    // Ends the run and reports "deactivate"; in the case `statisticsCase` when one is named.
    void end(const char* statisticsCase);
    void listenForCredit();
    void onCredit(const platform::core::Value& record);
    bool questRecordCompleted(const std::pair<std::string, std::string>& quest) const;

    std::shared_ptr<SpecialOfferAsset> _asset;
    std::shared_ptr<SpecialOfferTableRecord> _record;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<NtfQuestCompleted> _questCompleted;
    std::shared_ptr<NtfPlayRoomSkillLevelUp> _skillLevelUp;
    std::shared_ptr<NtfAddInAppItem> _addInAppItem;
    std::shared_ptr<UserMetricsTableRecord> _metrics;
    platform::mvc::ScopedConnection _openListener;
    platform::mvc::ScopedConnection _creditListener;
    PropertyChangeSignal _changed;
    bool _active = false;
    bool _showedInSession = false;
};

}  // namespace game
