#pragma once

#include <memory>
#include <string>

#include "game/model/assets/download/IResourceRefer.h"
#include "platform/core/Liveness.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Injector.h"

namespace platform::core {
class Random;
}

namespace game {

class Assets;
class NtfRemoveFromSceneDropItem;
class ResourceItem;

// A flying reward pickup: the picture of a reward that pops out of the middle of the
// view port to a random spot near it, growing, waits there for `life` milliseconds and
// shrinks away,
// announcing its going with NtfRemoveFromSceneDropItem. It only shows a reward: the
// sender credits it. Its picture is fetched once its dependencies are injected.
class AnimatedDropItem : public platform::display::Sprite {
public:
    static constexpr const char* CASH = "cash";
    static constexpr const char* COIN = "coin";
    static constexpr const char* EXP = "exp";
    static constexpr const char* ENERGY = "energy";
    static constexpr int SPREAD = 150;
    static constexpr double ENTRANCE_SECONDS = 0.3;
    static constexpr double LEAVE_SECONDS = 0.7;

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
    bool gone() const { return _gone; }

private:
    // The pickup's claim with the asset loader: nothing to list, nothing to do on
    // completion. A claim of its own, so that the loader does not hold the pickup.
    class Refer final : public IResourceRefer {
    public:
        void resourceList(std::vector<ResourceParam>&) override {}
        void resourcesComplete(const Items&) override {}
    };

    void pictureArrived(const std::shared_ptr<ResourceItem>& item);
    void leave();
    void remove();
    std::shared_ptr<AnimatedDropItem> self();

    std::string _imageSrc;
    double _life;
    std::shared_ptr<platform::display::Sprite> _container;
    std::shared_ptr<platform::display::Image> _picture;
    platform::display::Point _start{};
    platform::display::Point _target{};
    std::shared_ptr<platform::display::DelayedCall> _waiting;
    bool _leaving = false;
    bool _gone = false;
    std::shared_ptr<Refer> _refer = std::make_shared<Refer>();
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<NtfRemoveFromSceneDropItem> _ntfRemoveFromSceneDropItem;
    std::shared_ptr<platform::core::Random> _random;
    platform::core::Liveness _liveness;
};

}  // namespace game
