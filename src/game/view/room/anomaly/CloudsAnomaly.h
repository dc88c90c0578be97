#pragma once

#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/view/room/anomaly/BaseAnomaly.h"
#include "platform/mvc/Signal.h"

namespace platform::anim {
class TimelineMovie;
}

namespace game {

class ApplicationView;
class Assets;
class CloudsAnomalyAsset;
class NtfPlayRoomAnomalyAnimate;
class NtfPlayRoomReady;
class ScreenSize;

// Drifting smoke over the room: the record's keyframe library is loaded, its movie
// "animation" goes to the bottom of the room screen's UI layer (over the room, under
// every panel) at the first room-ready report after the load, and plays and stops with
// the room's pause. The smoke takes no touches: taps reach the items beneath it.
class CloudsAnomaly final : public BaseAnomaly, public IResourceRefer {
public:
    static constexpr const char* ALIAS = "animalion";
    static constexpr const char* MOVIE = "animation";

    explicit CloudsAnomaly(std::shared_ptr<CloudsAnomalyAsset> asset);
    ~CloudsAnomaly() override;

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void remove() override;

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

    // None until the library has loaded.
    const std::shared_ptr<platform::anim::TimelineMovie>& movie() const { return _movie; }

private:
    std::shared_ptr<IResourceRefer> asRefer();
    void addToScreen();
    void animate(bool play);

    std::shared_ptr<CloudsAnomalyAsset> _record;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<ApplicationView> _view;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<NtfPlayRoomReady> _ntfRoomReady;
    std::shared_ptr<NtfPlayRoomAnomalyAnimate> _ntfAnimate;
    platform::mvc::ScopedConnection _onReady;
    platform::mvc::ScopedConnection _onAnimate;
    std::shared_ptr<platform::anim::TimelineMovie> _movie;
    bool _referring = false;
};

}  // namespace game
