#pragma once

#include "game/view/room/anomaly/BaseAnomaly.h"
#include "platform/mvc/Signal.h"

namespace game {

class ApplicationView;
class FrostAnomalyAsset;
class FrozenLayerView;
class NtfRoomTopMenuReady;

// Frost over the screen that the finger wipes away and that grows back. The layer is
// built once the room's top panel has loaded, in the room screen's found-item effect
// layer (above the room, under the panels, no touches: taps reach the items through it).
// A room closed before that report leaves no layer.
class FrostAnomaly final : public BaseAnomaly {
public:
    // The frost mask works at a third of the screen's resolution.
    static constexpr unsigned QUALITY = 3;

    explicit FrostAnomaly(std::shared_ptr<FrostAnomalyAsset> asset);

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void remove() override;

    // None until the top panel's report, and after removal.
    const std::shared_ptr<FrozenLayerView>& layer() const { return _layer; }

private:
    void build();

    std::shared_ptr<FrostAnomalyAsset> _record;
    std::shared_ptr<ApplicationView> _view;
    std::shared_ptr<NtfRoomTopMenuReady> _ntfTopMenuReady;
    platform::mvc::ScopedConnection _onTopMenu;
    std::shared_ptr<FrozenLayerView> _layer;
};

}  // namespace game
