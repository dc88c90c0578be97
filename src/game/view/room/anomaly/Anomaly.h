#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/mvc/Injector.h"

namespace game {

class ActorInjector;
class AnomalyAsset;
class AnomalyStack;
class AnomalyAssetList;
class BaseAnomaly;

// The anomaly service: at most one anomaly is active, from its activation by the room's
// opening until the room closes (or the next activation, which removes the first).
// Records come from the common configuration (the list its records put into the context
// once the project file is built; none before), one per kind, named after the kind; a kind
// without its record (or with a record of another kind's class) is not activated, and
// the log says why.
class Anomaly {
public:
    ~Anomaly();

    void inject(platform::mvc::Injector& in);
    void destroy();

    // A name that names no kind fails with the enumeration's message.
    void activateAnomalyWithName(const std::string& name);
    // Nothing for none.
    void activateAnomaly(const AnomalyStack* kind);
    void removeAnomaly();

    std::shared_ptr<AnomalyAsset> getAnomalyAsset(const std::string& name) const;
    // The records that may appear in the mode, in configuration order.
    std::vector<std::shared_ptr<AnomalyAsset>> getAvailableAnomalyList(const std::string& modeName) const;
    const std::shared_ptr<BaseAnomaly>& activeAnomaly() const { return _active; }

private:
    std::shared_ptr<AnomalyAssetList> records() const;

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<ActorInjector> _actorInjector;
    std::shared_ptr<BaseAnomaly> _active;
};

}  // namespace game
