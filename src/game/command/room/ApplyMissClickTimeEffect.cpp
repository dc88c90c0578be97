/*
 * Adds a view with the point and the seconds to the effects layer.
 */
#include "game/command/room/ApplyMissClickTimeEffect.h"

#include "game/view/EffectsLayer.h"
#include "game/view/room/effects/MissClickTimeEffectView.h"
#include "platform/mvc/Injector.h"

namespace game {

void ApplyMissClickTimeEffect::inject(platform::mvc::Injector& in) {
    // Looked up only here: without a layer mapped at this moment _effectsLayer stays null and
    // execute() shows nothing.
    if (in.hasMapping<EffectsLayer>()) _effectsLayer = in.getInstance<EffectsLayer>();
}

void ApplyMissClickTimeEffect::execute(int seconds, platform::display::Point point) {
    if (_effectsLayer) _effectsLayer->addChild(std::make_shared<MissClickTimeEffectView>(point, seconds));
}

}  // namespace game
