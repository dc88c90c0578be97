#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetItem.h"

namespace game {

class ConditionType;

// What ends a tutorial step and where the step runs. The condition's id is its `id`
// key alone ("" when absent): a click on a target of that id ends the condition.
class ConditionAsset : public AssetItem {
public:
    static inline const std::string DEFAULT_TUTOR_EVENT = "tutor_click";
    static inline const std::string LOCATION_WINDOW = "window";
    static inline const std::string LOCATION_SCREEN = "screen";

    ConditionAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {});

    const ConditionType& type() const { return *_type; }
    // The gesture the step waits for: "tutor_click", "tutor_move", "tutor_zoom" or
    // "tutor_zoom_min".
    const std::string& tutorEvent() const { return _tutorEvent; }
    // "screen" (a location type's name) or "window" (a window's name).
    const std::string& locaType() const { return _locaType; }
    const std::string& locationId() const { return _locationId; }

private:
    const ConditionType* _type;
    std::string _tutorEvent;
    std::string _locaType;
    std::string _locationId;
};

}  // namespace game
