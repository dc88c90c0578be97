#pragma once

#include <memory>
#include <string>

#include "game/asset/common/tutorials/ConditionActionAsset.h"
#include "game/asset/common/tutorials/ConditionStackAsset.h"
#include "game/utils/Enum.h"

namespace game {

class ConditionBase;
class HighliteAsset;

// The kinds of tutorial step condition, each with the record class that reads it.
class ConditionType final : public EnumOf<ConditionType> {
public:
    using Value = platform::core::Value;
    using Location = AssetItem::Location;
    using AssetClass = std::shared_ptr<ConditionAsset> (*)(const std::shared_ptr<AssetEnvironment>&,
                                                           const Value&, const Location&);

    static const ConditionType STACK;
    static const ConditionType ACTION;
    static const ConditionType DIALOG;
    static const ConditionType CLICK_SCREEN;

    // The kind name of a condition object: its `type` member as a plain text ("" when
    // it has none, which names no kind).
    static std::string kindName(const Value& condition);

    // Makes the record of this kind from (scope, condition object, location).
    AssetClass assetClass() const { return _assetClass; }
    // The condition of this kind over its record (one read by this kind's record class)
    // and the step's highlight record.
    std::shared_ptr<ConditionBase> createCondition(const std::shared_ptr<ConditionAsset>& condition,
                                                   const std::shared_ptr<HighliteAsset>& highlight) const;

private:
    ConditionType(std::string name, AssetClass recordClass)
        : EnumOf(std::move(name)), _assetClass(recordClass) {}

    template <class T>
    static std::shared_ptr<ConditionAsset> make(const std::shared_ptr<AssetEnvironment>& env,
                                                const Value& source, const Location& location) {
        return std::make_shared<T>(env, source, location);
    }

    AssetClass _assetClass;
};

inline const ConditionType ConditionType::STACK{"stack", &make<ConditionStackAsset>};
inline const ConditionType ConditionType::ACTION{"action", &make<ConditionActionAsset>};
inline const ConditionType ConditionType::DIALOG{"dialog", &make<ConditionActionAsset>};
inline const ConditionType ConditionType::CLICK_SCREEN{"click_screen", &make<ConditionActionAsset>};

}  // namespace game
