/*
 * Maps the objects of a run that exist before any service does, so that later configurations get
 * them by type. The constructor only stores references and the native pointer; the mapping happens
 * in configure(), which uses the injector that inject() fills, so inject() has to come first. The
 * native part is mapped only when the process supplied one, while the web client and the random
 * source are made here on every call.
 */
#include "game/application/RuntimeConfig.h"

#include "game/model/metrics/FBStatController.h"
#include "game/model/metrics/OfferWallController.h"
#include "game/model/metrics/TrelvoController.h"
#include "platform/core/Random.h"
#include "platform/display/NativeStage.h"
#include "platform/runtime/WebClient.h"

namespace game {

// Nothing is owned here: the clock, the loop and the native runtime, when there is one, must still
// exist when configure() runs.
RuntimeConfig::RuntimeConfig(platform::core::Clock& clock, platform::runtime::EventLoop& loop,
                             const NativeRuntime* native)
    : _clock(clock), _loop(loop), _native(native) {}

void RuntimeConfig::configure() {
    _injector->map<platform::core::Clock>().toValue(_clock);
    _injector->map<platform::runtime::EventLoop>().toValue(_loop);
    // Without a native runtime none of the types in this block is mapped here.
    if (_native) {
        _injector->map<TrelvoController>().toValue(_native->trelvo);
        _injector->map<FBStatController>().toValue(_native->fbStat);
        _injector->map<OfferWallController>().toValue(_native->offerWall);
        _injector->map<platform::audio::AudioDevice>().toValue(_native->audio);
        _injector->map<platform::runtime::UrlOpener>().toValue(_native->urlOpener);
        _injector->map<platform::native::LocalNotificationsSdk>().toValue(_native->notifications);
        _injector->map<platform::display::NativeStage>().toValue(_native->stage);
        // From here on the members are pointers that may be null; each is mapped only when set, so
        // code that needs one of them must cope with a missing mapping.
        if (_native->painter) _injector->map<platform::render::Painter>().toValue(*_native->painter);
        if (_native->push) _injector->map<platform::native::PushSdk>().toValue(*_native->push);
        if (_native->billing) _injector->map<platform::native::BillingSdk>().toValue(*_native->billing);
        if (_native->facebook) _injector->map<platform::native::FacebookSdk>().toValue(*_native->facebook);
        if (_native->vk) _injector->map<platform::native::VkSdk>().toValue(*_native->vk);
    }
    _injector->map<platform::runtime::WebClient>().toValue(
        std::make_shared<platform::runtime::WebClient>(_loop));
    // The clock's milliseconds are the whole seed: a clock that reads 1500 here gives seed 1500,
    // and another run with that reading gets the same seed.
    const auto seed = static_cast<uint64_t>(_clock.nowMs());
    _injector->map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>(seed));
}

}  // namespace game
