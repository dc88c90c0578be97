#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/dataStorage/DataSource.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class CaseProfile;
class DataStorage;
class DialogTableRecord;
class InterviewAsset;

// One story interview while it is considered or shown: its dialog record and whether the
// player has been through it, kept per case in the table "dialog" under (the case current
// when the model is injected, the interview's id). A side interview is so kept once for
// each case it comes up in.
//
// The model takes its row when it is injected: the row is made then when it is missing.
// Each write of `completed` is one change-log case "dialog_completed", and what the
// listeners of `completeSignal` change is logged inside it.
class Interview : public IActor, public DataSource, public std::enable_shared_from_this<Interview> {
public:
    // The interview of the game's very first start; only its injection logs "dialog_started".
    static inline const std::string FIRST_INTERVIEW = "case_1_quest_1_started";

    explicit Interview(std::shared_ptr<InterviewAsset> interviewAsset);
    ~Interview() override;

    // Fails when no case is current: the row has no key without one.
    void inject(platform::mvc::Injector& in);
    // The injector's last step: the row, then "dialog_started" for the first interview.
    void postConstruct() { register_(); }
    // Runs once, however often it is asked for.
    void register_() override;
    // The interview is over: completed.
    void remove() override;

    const DataTableType& dataStorageTable() const override;
    // (case name, interview id)
    std::vector<platform::core::Value> dataStorageLocation() const override;

    // The interview's id; empty for a record without one.
    std::string name() const;
    const std::shared_ptr<InterviewAsset>& interviewAsset() const { return _interviewAsset; }
    // The case the row is kept under.
    const std::string& caseName() const { return _caseName; }
    // Whether another model stands for the same row.
    bool sameRecord(const Interview& other) const;

    // False before the model is injected.
    bool completed() const;
    // Writes the value (again too) and tells the listeners, inside one "dialog_completed".
    void setCompleted(bool value);
    platform::mvc::Signal<std::shared_ptr<Interview>>& completeSignal() { return _completeSignal; }

private:
    std::shared_ptr<InterviewAsset> _interviewAsset;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<CaseProfile> _caseProfile;
    std::string _caseName;
    std::shared_ptr<DialogTableRecord> _record;
    bool _registered = false;
    platform::mvc::Signal<std::shared_ptr<Interview>> _completeSignal;
};

}  // namespace game
