#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"

namespace game {

// The town of the map screens: the archive whose movie "Graph_Map" is the city map, and
// the one whose movie "MapTopAnimation" is the animated layer over it.
class TownAsset : public AssetItem {
public:
    TownAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
              const Arguments& customArgs = Value());

    const std::optional<std::string>& src() const { return _src; }
    const std::optional<std::string>& animationSrc() const { return _animationSrc; }

private:
    std::optional<std::string> _src;
    std::optional<std::string> _animationSrc;
};

}  // namespace game
