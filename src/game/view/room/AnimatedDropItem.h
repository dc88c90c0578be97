#pragma once

#include <memory>
#include <string>

#include "game/model/assets/download/IResourceRefer.h"
#include "platform/core/Liveness.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Tween.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Random;
}
namespace platform::display {
class TouchEvent;
}

namespace game {

class Assets;
class AudioPlayer;
class NtfClearRoomEffects;
class NtfRemoveFromSceneDropItem;
class ResourceItem;

// A flying reward pickup: the picture of a reward that pops out of the middle of the
// view port to a random spot near it, growing, waits there for `life` milliseconds (or
// a tap) and shrinks away, announcing its going with NtfRemoveFromSceneDropItem. It only
// shows a reward: the sender credits it. Its picture is fetched once its dependencies
// are injected. NtfClearRoomEffects sends every pickup away at once.
//
// When it goes it stops its tweens and its waiting timer and gives its claim on the
// picture back to the loader, so that a finished pickup holds nothing.
class AnimatedDropItem : public platform::display::Sprite {
public:
    static constexpr const char* CASH = "cash";
    static constexpr const char* COIN = "coin";
    static constexpr const char* EXP = "exp";
    static constexpr const char* ENERGY = "energy";
    static constexpr int SPREAD = 150;
    static constexpr double ENTRANCE_SECONDS = 0.3;
    static constexpr double SETTLE_SECONDS = 0.3;
    static constexpr double BOUNCE_SECONDS = 0.1;
    static constexpr float BOUNCE_SCALE = 1.4f;
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr double LEAVE_SECONDS = 0.7;
    static constexpr const char* COLLECT_SOUND = "app:/common/sounds/sounds/StarMoneyCollect.mp3";
    static constexpr const char* LEAVE_SOUND = "app:/common/sounds/sounds/ItemGoAway.mp3";

    enum class State { Loading, Entering, Waiting, Leaving, Gone };

    // `kind` is one of the four kinds, or else the picture's address.
    AnimatedDropItem(const std::string& kind, double life);
    ~AnimatedDropItem() override;

    void inject(platform::mvc::Injector& in);
    void postConstruct();

    // The picture of a kind: its own for the four kinds, else the kind itself.
    static std::string pictureUrl(const std::string& kind);

    const std::string& imageSrc() const { return _imageSrc; }

    double life() const { return _life; }
    platform::display::Sprite& container() { return *_container; }
    // None before the picture has arrived.
    const std::shared_ptr<platform::display::Image>& picture() const { return _picture; }
    platform::display::Point targetPoint() const { return _target; }
    State state() const { return _state; }
    bool gone() const { return _state == State::Gone; }
    // Whether the waiting timer runs.
    bool waiting() const { return _waiting != nullptr; }

private:
    // The pickup's claim with the asset loader: nothing to list, nothing to do on
    // completion. A claim of its own, so that the loader does not hold the pickup.
    class Refer final : public IResourceRefer {
    public:
        void resourceList(std::vector<ResourceParam>&) override {}
        void resourcesComplete(const Items&) override {}
    };

    void pictureArrived(const std::shared_ptr<ResourceItem>& item);
    platform::display::Point pickTarget(float w, float h) const;
    void entranceEnded();
    void onTouch(platform::display::TouchEvent& event);
    void clearRoomEffects();
    void leave();
    void bounced();
    void stopTimer();
    void stopTweens();
    void remove();
    std::shared_ptr<AnimatedDropItem> self();

    std::string _imageSrc;
    double _life;
    State _state = State::Loading;
    std::shared_ptr<platform::display::Sprite> _container;
    std::shared_ptr<platform::display::Image> _picture;
    platform::display::Point _start{};
    platform::display::Point _target{};
    std::shared_ptr<platform::display::DelayedCall> _waiting;
    std::shared_ptr<platform::display::Tween> _settle;
    std::shared_ptr<platform::display::Tween> _bounce;
    std::shared_ptr<platform::display::Tween> _fade;
    std::shared_ptr<platform::display::Tween> _going;
    std::shared_ptr<Refer> _refer = std::make_shared<Refer>();
    bool _registered = false;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<NtfClearRoomEffects> _ntfClearRoomEffects;
    std::shared_ptr<NtfRemoveFromSceneDropItem> _ntfRemoveFromSceneDropItem;
    std::shared_ptr<platform::core::Random> _random;
    platform::mvc::ScopedConnection _clear;
    platform::display::ScopedEventListener _touch;
    platform::core::Liveness _liveness;
};

}  // namespace game
