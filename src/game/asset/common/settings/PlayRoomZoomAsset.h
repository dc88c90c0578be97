#pragma once

#include "game/asset/common/AssetItem.h"

namespace game {

// The zoom limits and the start zoom of a room's pinch zoom.
class PlayRoomZoomAsset : public AssetItem {
public:
    PlayRoomZoomAsset(std::shared_ptr<AssetEnvironment> env, Value section)
        : AssetItem(std::move(env), std::move(section)),
          _maxZoom(getFirstNum("maxZoom")),
          _minZoom(getFirstNum("minZoom")),
          _startZoom(getFirstNum("startZoom")) {}

    double maxZoom() const { return _maxZoom; }
    double minZoom() const { return _minZoom; }
    double startZoom() const { return _startZoom; }

private:
    double _maxZoom;
    double _minZoom;
    double _startZoom;
};

}  // namespace game
