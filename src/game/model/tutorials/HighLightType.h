#pragma once

#include <memory>
#include <string>

#include "game/asset/common/tutorials/HighliteAsset.h"
#include "game/asset/common/tutorials/ItemHighliteAsset.h"
#include "game/asset/common/tutorials/UIHighlightAsset.h"
#include "game/utils/Enum.h"

namespace game {

// The kinds of tutorial step highlight, each with the record class that reads it.
class HighLightType final : public EnumOf<HighLightType> {
public:
    using Value = platform::core::Value;
    using Location = AssetItem::Location;
    using AssetClass = std::shared_ptr<HighliteAsset> (*)(const std::shared_ptr<AssetEnvironment>&,
                                                          const Value&, const Location&);

    static const HighLightType ITEM;
    static const HighLightType UI;
    static const HighLightType DIALOG;

    // The kind name of a highlight object: its `type` member as a plain text ("" when
    // it has none, which names no kind).
    static std::string kindName(const Value& highlight);

    // Makes the record of this kind from (scope, highlight object, location).
    AssetClass assetClass() const { return _assetClass; }

private:
    HighLightType(std::string name, AssetClass recordClass)
        : EnumOf(std::move(name)), _assetClass(recordClass) {}

    template <class T>
    static std::shared_ptr<HighliteAsset> make(const std::shared_ptr<AssetEnvironment>& env,
                                               const Value& source, const Location& location) {
        return std::make_shared<T>(env, source, location);
    }

    AssetClass _assetClass;
};

inline const HighLightType HighLightType::ITEM{"item", &make<ItemHighliteAsset>};
inline const HighLightType HighLightType::UI{"ui", &make<UIHighlightAsset>};
inline const HighLightType HighLightType::DIALOG{"dialog", &make<HighliteAsset>};

}  // namespace game
