#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::display {
class DisplayObjectContainer;
}
namespace platform::render {
class Painter;
}

namespace game {

class AnimatedWindowView;
class DialogStepView;
class HinterView;
class ICondition;
class IStackItemsView;
class NtfAnimatedObjectReady;
class NtfConditionUpdate;
class NtfDeactivateStep;
class NtfDisplayTargetRequest;
class NtfFindItemInRoom;
class NtfShowTutorItem;
class NtfTutorPointerRequest;
class NtfTutorZoomed;
class RoomItemView;
class ScreenSize;
class StackStepView;

// Shows an item or ui highlight: asks the views that host the step's targets to point at
// them, points at room items through a display-target request, places a yellow arrow and
// the step's hint bubble at each, and shows the zoom lessons.
//
// A step that locks the screen draws its arrows in the step view at screen points; one
// that does not draws them inside the target's container, so that they move with it.
// A room item's arrow stands in the room's item layer a quarter of the item's height
// above its centre, or, for an item near the top of the view, flipped below the centre;
// it keeps its natural size whatever the room's zoom.
class StackItemsMediator {
public:
    static constexpr const char* ARROW_NAME = "tutor_arrow";

    // Removes the tutorial's arrows and hints from a container (also a target's own, once
    // the target has been tapped).
    static void clearPointers(platform::display::DisplayObjectContainer& container);
    static constexpr const char* ZOOM_NAME = "tutor_zoom";
    static constexpr const char* ZOOM_SOURCE = "app:/common/x1/tutor_zoom.zip";
    static constexpr const char* ZOOM_MIN_SOURCE = "app:/common/x1/tutor_zoom_min.zip";
    static constexpr const char* HINT_SECTION = "tutor_dialogs";

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    // Where the hint goes against an arrow at `arrow` (global points) of the size given:
    // left of it right of the viewport's middle, above it unless the arrow is flipped,
    // then clamped into the viewport. `extra` is added to the side offset.
    static platform::display::Point hintPlace(platform::display::Rect arrow, bool animation, bool flipped,
                                              float backgroundWidth, float backgroundHeight, float uiScale,
                                              float viewWidth, float viewHeight, float extra);
    // Where a room item's arrow stands in the item's parent, and whether it is flipped:
    // `item` is the item's bounds in its parent; `topOnScreen` the item's top in the viewport.
    static platform::display::Point roomArrowPlace(platform::display::Rect item, float topOnScreen,
                                                   float viewHeight, bool& flipped);

private:
    void onConditionUpdate(const std::shared_ptr<ICondition>& condition);
    void showZoomLesson(const std::string& event);
    void pointAtRoomItem(const std::shared_ptr<platform::display::DisplayObject>& item);
    void onShowTutorItem(const std::shared_ptr<platform::display::DisplayObject>& object,
                         platform::display::Point point, const std::string& placement);
    void placeTargetArrow(const std::shared_ptr<AnimatedWindowView>& arrow,
                          const std::shared_ptr<platform::display::DisplayObject>& object,
                          const std::string& placement, bool inContainer);
    void setHint(const std::shared_ptr<platform::display::DisplayObject>& arrow,
                 platform::display::DisplayObjectContainer* container);
    void placeHint(HinterView& hint);
    void onZoomed();
    std::shared_ptr<AnimatedWindowView> makeArrow(const std::string& placement, std::function<void()> loaded);
    std::string hintText() const;
    float uiScale() const;
    float viewWidth() const;
    float viewHeight() const;

    std::shared_ptr<StackStepView> _view;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<NtfTutorPointerRequest> _ntfPointerRequest;
    std::shared_ptr<NtfDisplayTargetRequest> _ntfTargetRequest;
    std::shared_ptr<NtfFindItemInRoom> _ntfFindItem;
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<platform::render::Painter> _painter;
    platform::mvc::ScopedConnection _zoomed;
    platform::mvc::ScopedConnection _deactivated;
    platform::mvc::ScopedConnection _updated;
    platform::mvc::ScopedConnection _showItem;
    platform::mvc::ScopedConnection _hintReady;
    std::shared_ptr<NtfAnimatedObjectReady> _ntfHintReady;
    // The object the pending hint is placed against, and the bubble itself.
    std::weak_ptr<platform::display::DisplayObject> _arrow;
    std::weak_ptr<HinterView> _hint;
    std::function<void()> _deactivation;
    std::function<void()> _cleanUp;
    std::function<void()> _zoomAction;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Completes a dialog highlight's step 200 ms after it is shown, while the view exists.
class DialogStepMediator {
public:
    static constexpr double DELAY_MS = 200;

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    std::shared_ptr<DialogStepView> _view;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    platform::runtime::EventLoop::Handle _timer = 0;
    bool _done = false;
};

}  // namespace game
