#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::display {
class DisplayObject;
class Image;
class PixelMaskContainer;
class Texture;
class TouchEvent;
}  // namespace platform::display

namespace game {

class Assets;
class FrostMask;
class FrozenLayerView;
class NtfFrostAnomalyMove;
class NtfPlayRoomAnomalyAnimate;
class ScreenSize;
class UIClip;

// Builds the frost of a FrozenLayerView once its art has loaded, wipes the mask along
// the strokes that reach the touch target, regrows it on a timer that runs only while
// there is something to regrow and stops while the room is paused, and keeps the frost
// over the whole screen whatever the room's zoom and scroll. A stroke that has touched
// frost goes no further up the display tree than the touch target; its end does.
class FrozenLayerMediator : public IResourceRefer, public std::enable_shared_from_this<FrozenLayerMediator> {
public:
    FrozenLayerMediator();
    ~FrozenLayerMediator() override;
    FrozenLayerMediator(const FrozenLayerMediator&) = delete;
    FrozenLayerMediator& operator=(const FrozenLayerMediator&) = delete;

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

    // What tests and the benchmark read.
    const FrostMask* mask() const { return _mask.get(); }
    const std::shared_ptr<platform::display::PixelMaskContainer>& container() const { return _container; }
    bool regrowthRunning() const { return _timer != 0; }

private:
    void build(UIClip& art);
    void fit();
    void onTouch(platform::display::TouchEvent& event);
    void wipeAt(platform::display::Point point);
    void onAnimate(bool animate);
    void regrowthStep();
    void startTimer();
    void stopTimer();
    void renewMask();

    std::shared_ptr<FrozenLayerView> _view;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<NtfFrostAnomalyMove> _ntfMove;
    std::shared_ptr<NtfPlayRoomAnomalyAnimate> _ntfAnimate;
    platform::mvc::ScopedConnection _animate;
    platform::display::ScopedEventListener _touches;
    platform::display::ScopedEventListener _applyScale;
    bool _initialized = false;

    std::shared_ptr<UIClip> _art;
    std::shared_ptr<platform::display::PixelMaskContainer> _container;
    std::unique_ptr<FrostMask> _mask;
    std::shared_ptr<platform::display::Texture> _maskTexture;
    std::shared_ptr<platform::display::Image> _maskImage;
    float _maskWidth = 0;
    float _maskHeight = 0;

    std::optional<platform::display::Point> _previous;
    bool _touchedFrost = false;
    platform::runtime::EventLoop::Handle _timer = 0;
};

}  // namespace game
