#include "game/asset/common/tutorials/ConditionAsset.h"

#include "game/model/tutorials/ConditionType.h"

namespace game {

ConditionAsset::ConditionAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                               const Location& locationPrefix)
    : AssetItem(std::move(env), std::move(source), locationPrefix),
      _type(&ConditionType::parse(ConditionType::kindName(this->source()))) {
    _id = *getFirst("id", "");
    _location = locationPrefix;
    _location.push_back(Value(*_id));
    _tutorEvent = *getFirst("tutorEvent", DEFAULT_TUTOR_EVENT);
    // A plain text names a window; an object gives its kind and its id (`value`).
    _locaType = getAttributeFrom("location", "type", LOCATION_WINDOW);
    const Value where = getRawFirst("location", "");
    _locationId = where.isObject() || where.isList() ? "" : where.toText();
}

}  // namespace game
