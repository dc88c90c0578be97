#pragma once

#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/bank/IInAppItemAsset.h"

namespace game {

// A time-limited store product that a game event opens.
class SpecialOfferAsset : public AssetItem, public IInAppItemAsset {
public:
    static inline const std::string OPEN_TYPE_QUEST = "quest_complete";
    static inline const std::string OPEN_TYPE_LOCA_LEVEL_UP = "location_level_up";
    static inline const std::string OPEN_TYPE_PAYMENT = "payment";
    static inline const std::string OPEN_TYPE_RETURN = "return";
    // A cool-down that never ends: the offer does not start again.
    static constexpr int64_t NEVER = -1;

    // Fails when `onEvent` or its `type` is missing.
    SpecialOfferAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                      const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::optional<std::string>& icon() const { return _icon; }
    // The factor that gives the crossed-out price.
    double discount() const { return _discount; }
    const std::optional<std::string>& character() const { return _character; }
    std::optional<std::string> itemId() const override { return _itemId; }
    std::optional<std::string> sku() const override { return _sku; }
    // Milliseconds the offer stays open.
    int64_t duration() const { return _duration; }
    // Milliseconds before it may start again after a purchase, or NEVER.
    int64_t showAfterPurchase() const { return _showAfterPurchase; }
    // Milliseconds before it may start again after it ended unbought, or NEVER.
    int64_t showAfterTime() const { return _showAfterTime; }
    int32_t priority() const { return _priority; }
    const std::string& openEventType() const { return _openEventType; }
    const std::optional<std::string>& openEventValue() const { return _openEventValue; }

private:
    std::optional<std::string> _icon;
    double _discount;
    std::optional<std::string> _character;
    std::optional<std::string> _itemId;
    std::optional<std::string> _sku;
    int64_t _duration;
    int64_t _showAfterPurchase;
    int64_t _showAfterTime;
    int32_t _priority;
    std::string _openEventType;
    std::optional<std::string> _openEventValue;
};

}  // namespace game
