#pragma once

#include <memory>
#include <typeindex>

namespace game {

class AnomalyAsset;
class AnomalyStack;
class BaseAnomaly;

// The kind table's other half: which class plays each kind of anomaly. The kinds
// themselves and their record classes are the model's; the players are views.
class AnomalyKinds {
public:
    // The class that plays the kind.
    static std::type_index anomalyClass(const AnomalyStack& kind);
    // A new player of the kind with the record; none when the record is not of the kind's
    // record class.
    static std::shared_ptr<BaseAnomaly> getInstance(const AnomalyStack& kind,
                                                    const std::shared_ptr<AnomalyAsset>& record);
};

}  // namespace game
