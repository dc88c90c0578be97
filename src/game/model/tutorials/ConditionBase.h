#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/tutorials/ICondition.h"
#include "platform/mvc/Injector.h"

namespace game {

class ConditionAsset;
class HighliteAsset;

// What every condition reads of its two records, and its completion: the completion
// fires once; a disposed condition neither completes nor announces anything.
class ConditionBase : public ICondition {
public:
    ConditionBase(std::shared_ptr<ConditionAsset> condition, std::shared_ptr<HighliteAsset> highlight);

    // Starts the condition's own listening.
    virtual void inject(platform::mvc::Injector& in) = 0;

    void completeCondition() override;
    void dispose() override;
    const std::string& tutorEventType() const override { return _tutorEvent; }
    platform::mvc::Signal<>& completeSignal() override { return _complete; }
    const Params& targets() const override { return _targets; }
    const std::string& locationId() const override { return _locationId; }
    const std::string& locationType() const override { return _locationType; }
    const std::vector<std::string>& items() const override { return _items; }
    const std::string& typeID() const override { return _typeId; }
    const std::string& conditionId() const override { return _conditionId; }

    const std::shared_ptr<ConditionAsset>& conditionAsset() const { return _condition; }
    const std::shared_ptr<HighliteAsset>& highlightAsset() const { return _highlight; }
    bool completed() const { return _completed; }
    bool disposed() const { return _disposed; }

protected:
    // Ends the kind's own listening (at completion and at disposal).
    virtual void stopListening() = 0;

    Params _targets;

private:
    std::shared_ptr<ConditionAsset> _condition;
    std::shared_ptr<HighliteAsset> _highlight;
    std::string _tutorEvent;
    std::string _locationId;
    std::string _locationType;
    std::vector<std::string> _items;
    std::string _typeId;
    std::string _conditionId;
    platform::mvc::Signal<> _complete;
    bool _completed = false;
    bool _disposed = false;
};

}  // namespace game
