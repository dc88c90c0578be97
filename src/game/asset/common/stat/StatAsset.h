#pragma once

#include "game/asset/common/AssetItem.h"

namespace game {

// The base value of one room statistic; its name is the statistic's name.
class StatAsset : public AssetItem {
public:
    StatAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
              const Arguments& customArgs = Value())
        : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
          _value(getFirstInt("value", Value::null())) {}

    int32_t value() const { return _value; }

private:
    int32_t _value;
};

}  // namespace game
