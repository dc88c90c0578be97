/*
 * Builds a frost layer from the record's settings and the screen's size when the top menu reports
 * ready, and takes it down on removal. The report is awaited once, so at most one layer is made
 * per registration.
 */
#include "game/view/room/anomaly/FrostAnomaly.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/notify/NtfRoomTopMenuReady.h"
#include "game/view/ApplicationView.h"
#include "game/view/EffectRemoveLayer.h"
#include "game/view/room/screen/RoomScreenView.h"
#include "game/view/screen/effects/FrozenLayerView.h"
#include "platform/core/Log.h"

namespace game {

FrostAnomaly::FrostAnomaly(std::shared_ptr<FrostAnomalyAsset> asset)
    : BaseAnomaly(asset), _record(std::move(asset)) {}

void FrostAnomaly::inject(platform::mvc::Injector& in) {
    in.fill(_view, _ntfTopMenuReady);
}

void FrostAnomaly::register_() {
    _onTopMenu = _ntfTopMenuReady->addOnce([this](double, double) { build(); });
}

void FrostAnomaly::build() {
    const auto screen = std::dynamic_pointer_cast<RoomScreenView>(_view->activeScreen());
    if (!screen || !screen->effectRemoveLayer()) {
        platform::core::Log::warning("anomaly frost: the top panel reported off the room screen; no frost");
        return;
    }
    FrozenLayerView::Params params;
    params.touchTarget = screen;
    params.texture = _record->mainTexture();
    params.clipName = _record->clipName();
    // The record holds a regeneration speed while the layer takes a period, hence the conversion.
    params.speed = FrozenLayerView::regrowthPeriod(_record->regenerationSpeed());
    // Raised to 1 before the cast: a negative size turned into unsigned would become a huge one,
    // and zero would leave no area.
    params.originalWidth = static_cast<unsigned>(std::max(1, screen->screenWidth()));
    params.originalHeight = static_cast<unsigned>(std::max(1, screen->screenHeight()));
    // Rounded first, then raised to at least 1: 2.6 gives 3, while 0.3 rounds to 0 and gives 1.
    params.brushSize = static_cast<unsigned>(std::max(1.0, std::round(_record->brushSize())));
    params.quality = QUALITY;
    _layer = std::make_shared<FrozenLayerView>(std::move(params));
    screen->effectRemoveLayer()->addChild(_layer);
}

void FrostAnomaly::remove() {
    // The subscription goes first, so no layer can be built after the removal. The layer then
    // leaves its parent before it is disposed, and a second call finds none.
    _onTopMenu.reset();
    if (const auto layer = std::exchange(_layer, nullptr)) {
        layer->removeFromParent();
        layer->dispose();
    }
    BaseAnomaly::remove();
}

}  // namespace game
