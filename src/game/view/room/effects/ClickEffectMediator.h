/*
 * Ties the click effect view to asset loading, sound, two notifications and the event loop. As an
 * IResourceRefer the mediator names its packs in `resourceList` and is handed the loaded items in
 * `resourcesComplete`. Its other state covers one target movie, one timer and the penalty counter.
 * The lifecycle runs through `inject`, `initialize` and `destroy`.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/view/room/effects/MissClickPenalty.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::anim {
class TimelineMovie;
}

namespace game {

class Assets;
class AudioPlayer;
class ClickEffectView;
class CommonAssets;
class NtfAddClickEffect;
class NtfRoomMissClick;

// Plays the mark at every tap on the room, a frame each tick of a 34-a-second timer, and
// counts the misses: too many within the window cost the seconds of the next penalty.
// The marks come from two vector packs of the application folder.
class ClickEffectMediator : public IResourceRefer, public std::enable_shared_from_this<ClickEffectMediator> {
public:
    static constexpr const char* CLICK_PACK = "app:/common/x1/click_effect_animated_vanim.zip";
    static constexpr const char* MISS_PACK = "app:/common/x1/missclick_effect_animated_vanim.zip";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MISSCLICK = "missclick";
    static constexpr const char* CLICK_SOUND = "app:/common/sounds/sounds/HogClick.mp3";
    static constexpr const char* MISS_SOUND = "app:/common/sounds/sounds/FoldItem.mp3";
    static constexpr const char* PENALTY_SOUND = "app:/common/sounds/sounds/Penalty.mp3";
    // About 29.4 ms between ticks.
    static constexpr double FRAME_MS = 1000.0 / 34;

    ClickEffectMediator();
    ~ClickEffectMediator() override;

    void inject(platform::mvc::Injector& in);
    // Any use of `shared_from_this()` needs the mediator to be owned by a shared_ptr already, so
    // it must not be made on the stack or registered from its constructor.
    void initialize();
    void destroy();

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

private:
    void show(platform::display::Point at, const std::string& kind);
    void tick();
    void stopTimer();
    void takeClip(const std::shared_ptr<ResourceItem>& item, bool click);

    std::shared_ptr<ClickEffectView> _view;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<NtfAddClickEffect> _ntfAddClickEffect;
    std::shared_ptr<NtfRoomMissClick> _ntfMissClick;
    // Held by value, which is why this header includes MissClickPenalty.h while the shared_ptr
    // members manage with forward declarations. It is optional because the counter has no default
    // constructor: the window, the miss count and the list of seconds must be known first.
    std::optional<MissClickPenalty> _penalty;
    std::shared_ptr<platform::anim::TimelineMovie> _target;
    // Zero until an interval has been set.
    platform::runtime::EventLoop::Handle _timer = 0;
    platform::mvc::ScopedConnection _addClickEffect;
    std::vector<std::shared_ptr<ResourceItem>> _packs;
    std::vector<platform::display::ScopedEventListener> _converted;
    bool _registered = false;
};

}  // namespace game
