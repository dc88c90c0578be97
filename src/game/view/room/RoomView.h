#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/room/IRoomView.h"
#include "game/view/room/IRoomViewNew.h"
#include "game/view/screen/content/ScreenContent.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class Sprite;
}

namespace game {

class DisplayTargetRequestHandler;
class KeyframeZipResourceItem;
class PlayRoomInfo;
class TutorialController;

// The default view port of a room: the back and the room clip in a masked content root
// stretched on each axis to the view, the mode's filter over them and the laser layer
// above, in a scroll container that one finger drags once the room is zoomed in (never
// in a night room, which only code scrolls) and two fingers zoom. The area around the
// room is one blurred snapshot of the back.
class RoomView : public ScreenContent, public IRoomViewNew, public IRoomView {
public:
    using ZoomChangedSignal = platform::mvc::Signal<double>;
    static constexpr float canvasWidth = 2560;
    static constexpr float canvasHeight = 1536;
    static constexpr float ELASTICITY = 0.1f;
    static constexpr const char* ORIGIN = "origin";
    static constexpr const char* BOUNDS = "[bounds]";

    explicit RoomView(std::shared_ptr<PlayRoomInfo> info);
    ~RoomView() override;

    const std::string& roomName() const override { return _roomName; }
    void addBack(const std::shared_ptr<platform::display::DisplayObject>& back) override;
    void addItemsLayer(const std::shared_ptr<platform::display::DisplayObjectContainer>& clip) override;
    std::shared_ptr<platform::display::DisplayObject> getRoomItemClip(
        const IPlayRoomItemInfo& item) const override;
    // Mirrored, however often it is called.
    void flipRoom() override;
    const std::shared_ptr<platform::display::DisplayObject>& back() const override { return _back; }
    void dispose() override;

    void scrollON() override;
    void scrollOFF() override;
    bool isZooming() const override { return _isZooming; }
    void setIsZooming(bool value) override { _isZooming = value; }
    void setZoom(double factor) override;
    platform::display::DisplayObject* laserLayer() const override { return _laserLayer.get(); }
    platform::display::DisplayObjectContainer* origin() const override { return _origin.get(); }
    std::vector<std::string> availableItemClipNames() const override;
    bool isTutorialRunning(const std::string& name) const override;

    void setController(std::shared_ptr<TutorialController> controller) {
        _tutorController = std::move(controller);
    }
    const std::shared_ptr<TutorialController>& getTutorController() const { return _tutorController; }
    const std::shared_ptr<PlayRoomInfo>& getRoomInfo() const { return _info; }
    bool scrollingEnabled() const { return _scrollingEnabled; }
    double zoom() const { return _zoom; }
    ZoomChangedSignal& zoomChangedSignal() { return _zoomChanged; }
    const std::shared_ptr<platform::display::Sprite>& laserLayerSprite() const { return _laserLayer; }
    const std::shared_ptr<platform::display::DisplayObjectContainer>& roomClip() const { return _roomClip; }
    const std::shared_ptr<platform::display::DisplayObject>& boundsClip() const { return _boundsClip; }
    // The tutorial target lookup over "origin", made with the item layer.
    const std::shared_ptr<DisplayTargetRequestHandler>& displayTargetRequestHandler() const {
        return _displayTargetRequestHandler;
    }
    const std::shared_ptr<KeyframeZipResourceItem>& shadowsZipItem() const { return _shadowsZipItem; }
    void setShadowsZipItem(std::shared_ptr<KeyframeZipResourceItem> item) {
        _shadowsZipItem = std::move(item);
    }

    // The bounds image's size; 0 while there is none.
    float contentBoundsWidth() const;
    float contentBoundsHeight() const;
    // The scaled bounds less the view, whole points; negative while the room fits.
    int maxHorizontalScroll();
    int maxVerticalScroll();

    // Scrolls so that a point of the room (unscaled content units) comes to the view's
    // centre, within the scroll range, in `seconds`. Moves even where drags never scroll.
    void scrollToRoomPoint(float x, float y, double seconds);

protected:
    void applyScale() override;
    platform::controls::LayoutBoundsResult layoutContent(
        const platform::controls::ViewPortBounds& bounds) override;

private:
    static void release(const std::shared_ptr<platform::display::DisplayObject>& object);

    std::shared_ptr<PlayRoomInfo> _info;
    std::string _roomName;
    bool _scrollingEnabled;
    double _zoom = 1;
    bool _isZooming = false;
    ZoomChangedSignal _zoomChanged;
    std::shared_ptr<platform::display::Sprite> _laserLayer;
    std::shared_ptr<platform::display::DisplayObjectContainer> _roomClip;
    std::shared_ptr<platform::display::DisplayObjectContainer> _origin;
    std::shared_ptr<platform::display::DisplayObject> _boundsClip;
    std::shared_ptr<platform::display::DisplayObject> _back;
    std::shared_ptr<KeyframeZipResourceItem> _shadowsZipItem;
    std::shared_ptr<DisplayTargetRequestHandler> _displayTargetRequestHandler;
    std::shared_ptr<TutorialController> _tutorController;
};

}  // namespace game
