#pragma once

#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"

namespace game {

// A timed or endless bonus. Buffs are indexed by `name` (default "none"), so two
// unnamed buffs collide.
class BuffAsset : public AssetItem {
public:
    BuffAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
              const Arguments& customArgs = Value());

    const std::optional<std::string>& name() const override { return _name; }
    const std::string& description() const { return _description; }
    const std::string& type() const { return _type; }
    // "" or "none": no icon.
    const std::string& icon() const { return _icon; }
    const std::string& gemImageSrc() const { return _gemImageSrc; }
    bool endless() const { return _endless; }
    double power() const { return _power; }
    // Lifetime in hours; -1 when the data gives none.
    double duration() const { return _duration; }
    // How many buffs of the class this buff is named after may be active at once.
    double maxCount() const { return _maxCount; }
    const std::string& buffClass() const { return _buffClass; }
    // The item offered when a "reward_after_complete" buff ends.
    const std::optional<std::string>& completeReward() const { return _completeReward; }

private:
    std::optional<std::string> _name;
    std::string _description;
    std::string _type;
    std::string _icon;
    std::string _gemImageSrc;
    bool _endless;
    double _power;
    double _duration;
    double _maxCount;
    std::string _buffClass;
    std::optional<std::string> _completeReward;
};

}  // namespace game
